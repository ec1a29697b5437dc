#pragma once
// What the layout pass asks of components: an element reports its minimum, preferred and flexible
// sizes (horizontal first, then vertical, since text height depends on its width); a controller
// sets sizes and positions; a group controls its children, a self-controller its own rectangle.
namespace platform {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // A negative value means "no opinion" and leaves the decision to other elements.
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // Of several elements on one object, those with the highest priority decide.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Controls the rectangles of its children.
class ILayoutGroup : public ILayoutController {};

// Controls its own rectangle; applied before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace platform
