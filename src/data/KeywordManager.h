#pragma once
// Keywords: the terms that card, buff and unit texts mark. Turns a keyword id into its styled name
// for use inside any text (the markup tag [KW:id]); the explanation boxes come with the interface.
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

class Card;
class UIKeywordBox;
class UIKeywordContent;
class UIUnitInfo;
namespace platform {
class Transform;
}

class KeywordManager : public Singleton<KeywordManager> {
public:
    // The row's translated name wrapped in its colour, size and style tags; empty text for an id
    // the keyword table does not hold.
    std::string GetKeyword(const std::string& id);
    // The row's translated description; an id the table lacks gives the default row's, and with no
    // default row empty text (warned once per id).
    std::string GetKeywordDesc(const std::string& id);
    // The description of "Bandwidth" with the human side's total bandwidth for its member tags.
    std::string GetBandwidthDesc();

    // The columns opened; none for a missing or empty list.
    std::shared_ptr<std::vector<UIKeywordContent*>> ShowKeywordsAsideUnitInfo(
        const std::vector<std::string>* ids, UIUnitInfo* unitInfo);
    std::vector<UIKeywordContent*> ShowKeywordsAsideCard(const std::vector<std::string>& vitalIDs,
                                                         const std::vector<std::string>& baseIDs, Card* card);
    UIKeywordContent* ShowAttachments(Card* card);
    void HideKeywords(std::vector<UIKeywordContent*>& list);
    UIKeywordBox* CreateKeywordBox(platform::Transform* parent, const std::string& id, Card* bindCard);
    UIKeywordBox* CreateKeywordBoxForAttachment(platform::Transform* parent, const std::string& id,
                                                Card* bindCard);

    // The text builder GetKeyword reuses.
    std::string SB;

private:
    friend class Singleton<KeywordManager>;
    KeywordManager() = default;
};
