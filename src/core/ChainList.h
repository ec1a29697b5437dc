/*
 * Chains elements that a vector of unique pointers owns, so callers hold raw pointers while the
 * list decides when memory goes. Adding goes through Own, which creates the element, and then
 * patches Head, Tail or the neighbours. Removal goes through RemovePointer, which unlinks, and
 * Retire, which frees the element or parks it in m_removed. Foreach and InverseForeach keep
 * m_walks raised for their whole run, and the end of the outermost walk empties m_removed.
 */
#pragma once
// A doubly linked list whose walks survive the removal of the element being visited: a removed
// element keeps its own links, and its memory is only released once no walk is running.
#include <functional>
#include <memory>
#include <vector>

template <class T>
class ChainList;

template <class T>
class ChainListElement {
public:
    // Sets only this element's own links; the caller still has to point the neighbours at it.
    ChainListElement(T value, ChainListElement* prev, ChainListElement* next)
        : Prev(prev), Next(next), Value(std::move(value)) {}

    bool IsHasPrev() const { return Prev != nullptr; }
    bool IsHasNext() const { return Next != nullptr; }
    // Links the neighbours to each other; this element keeps its own links.
    void Clear() {
        if (Prev) Prev->Next = Next;
        if (Next) Next->Prev = Prev;
    }

    ChainListElement* Prev = nullptr;
    ChainListElement* Next = nullptr;
    T Value;
};

template <class T>
class ChainList {
public:
    using Element = ChainListElement<T>;
    using CheckIfContinue = std::function<bool(Element*, bool)>;
    using CheckRemove = std::function<bool(const T&)>;

    ChainList() = default;
    ChainList(const ChainList&) = delete;
    ChainList& operator=(const ChainList&) = delete;
    ~ChainList() {
        Clear();
        m_removed.clear();
    }

    Element* Head = nullptr;
    Element* Tail = nullptr;
    int Count = 0;

    Element* Add(T value) { return AddTail(std::move(value)); }
    Element* AddHead(T value) {
        auto* e = Own(std::move(value), nullptr, Head);
        if (!Head) {
            Head = Tail = e;
        } else {
            Head->Prev = e;
            Head = e;
        }
        ++Count;
        return e;
    }
    Element* AddTail(T value) {
        auto* e = Own(std::move(value), Tail, nullptr);
        if (!Head) {
            Head = e;
        } else {
            Tail->Next = e;
        }
        Tail = e;
        ++Count;
        return e;
    }
    Element* Insert(int index, T value) {
        if (!Head || index <= 0) return AddHead(std::move(value));
        if (index >= Count) return AddTail(std::move(value));
        Element* at = Head;
        // For index 1 in A, B, C this stops at B, and the new element goes between A and B. B has
        // a Prev because index 0 already went to AddHead.
        for (int i = 0; i < index; ++i) at = at->Next;
        auto* e = Own(std::move(value), at->Prev, at);
        at->Prev->Next = e;
        at->Prev = e;
        ++Count;
        return e;
    }

    // The caller vouches that the element is in this list.
    void RemovePointer(Element* pointer) {
        // A lone element is both Head and Tail, so both become null here.
        if (pointer == Head) Head = pointer->Next;
        if (pointer == Tail) Tail = pointer->Prev;
        --Count;
        pointer->Clear();
        // Comes last, because with no walk running it frees the element.
        Retire(pointer);
    }
    void Remove(Element* ele) {
        if (!Head || !ele) return;
        if (ele == Head || ele == Tail) {
            RemovePointer(ele);
            return;
        }
        // The pointer is only compared until it is found, so an element that is not in this list
        // leaves it unchanged.
        for (Element* e = Head; e; e = e->Next)
            if (e == ele) {
                RemovePointer(e);
                return;
            }
    }
    void RemoveAtIndex(int index) {
        if (!Head) return;
        // With Count 4, index 3 or more removes the tail, and 1 or 2 walks from the head.
        if (index <= 0) {
            RemovePointer(Head);
        } else if (index >= Count - 1) {
            RemovePointer(Tail);
        } else {
            Element* e = Head;
            for (int i = 0; i < index; ++i) e = e->Next;
            RemovePointer(e);
        }
    }
    void RemoveAll(const CheckRemove& checkFunc) {
        Element* e = Head;
        while (e) {
            // Read before the check, since RemovePointer may free e at once.
            Element* next = e->Next;
            if (checkFunc(e->Value)) RemovePointer(e);
            e = next;
        }
    }
    bool IsEmpty() const { return !Head && !Tail; }
    void Clear() {
        Element* e = Head;
        while (e) {
            Element* next = e->Next;
            RemovePointer(e);
            e = next;
        }
        Head = Tail = nullptr;
        Count = 0;
    }

    void Foreach(const CheckIfContinue& call) {
        if (!Head) return;
        WalkGuard guard(*this);
        Element* e = Head;
        while (e) {
            bool isLast = !e->IsHasNext();
            // The link is read again after the call, so an element appended while the last one is
            // visited is reached too, even though isLast was true.
            if (!call(e, isLast) || !e->IsHasNext()) break;
            e = e->Next;
        }
    }
    void InverseForeach(const CheckIfContinue& call) {
        if (!Tail) return;
        WalkGuard guard(*this);
        Element* e = Tail;
        while (e) {
            bool isFirst = !e->IsHasPrev();
            if (!call(e, isFirst) || !e->IsHasPrev()) break;
            e = e->Prev;
        }
    }

private:
    struct WalkGuard {
        explicit WalkGuard(ChainList& l) : list(l) { ++list.m_walks; }
        ~WalkGuard() {
            // Walks can nest, so only the outermost one releases the parked elements.
            if (--list.m_walks == 0) list.m_removed.clear();
        }
        ChainList& list;
    };
    Element* Own(T value, Element* prev, Element* next) {
        auto owned = std::make_unique<Element>(std::move(value), prev, next);
        Element* raw = owned.get();
        // When the vector grows it moves the owners, not the elements, so raw pointers to them
        // stay valid.
        m_live.push_back(std::move(owned));
        return raw;
    }
    // Moves a removed element aside; it is freed when no walk can still be standing on it.
    void Retire(Element* e) {
        for (size_t i = 0; i < m_live.size(); ++i)
            if (m_live[i].get() == e) {
                std::unique_ptr<Element> owned = std::move(m_live[i]);
                // Fills the gap with the last owner, so m_live does not follow the list's order.
                m_live[i] = std::move(m_live.back());
                m_live.pop_back();
                // Without a walk, owned goes out of scope at the return and frees the element.
                if (m_walks > 0) m_removed.push_back(std::move(owned));
                return;
            }
    }

    std::vector<std::unique_ptr<Element>> m_live;
    std::vector<std::unique_ptr<Element>> m_removed;
    int m_walks = 0;
};
