#include <gtest/gtest.h>

#include <string>

#include "UiTestFixture.h"
#include "platform/widgets/Label.h"

using namespace platform;

namespace {

// Labels at size 10 measure every glyph 5 wide, lines 12 high with 9 above the baseline. The
// rectangle's top-left corner is the local origin, so x counts right from 0 and y down from 0.
class RichText : public UiFixture {
protected:
    Label* MakeLabel(const std::string& text, Vector2 size = {100, 50}) {
        Label* l = UIFactory::CreateLabel("Label", canvas->transform(), text, 10, size);
        l->rectTransform()->SetPivot({0, 1});
        return l;
    }
    static const TextCharacterInfo& Char(const Label* l, int i) {
        return l->textInfo().characterInfo.at(static_cast<size_t>(i));
    }
};

struct ParseCase {
    const char* name;
    const char* text;
    const char* plain;
    int characters;
};

class RichTextParse : public RichText, public ::testing::WithParamInterface<ParseCase> {};

}  // namespace

TEST_P(RichTextParse, KnownTagsVanishOthersStayAsText) {
    const ParseCase& c = GetParam();
    Label* l = MakeLabel(c.text);
    EXPECT_EQ(l->GetParsedText(), c.plain);
    EXPECT_EQ(l->characterCount(), c.characters);
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, RichTextParse,
    ::testing::Values(ParseCase{"Plain", "plain", "plain", 5},
                      ParseCase{"Bold", "<b>bold</b> x", "bold x", 6},
                      ParseCase{"HexColour", "<color=#FF0000>r</color>g", "rg", 2},
                      ParseCase{"HexColourWithAlpha", "<color=#FF000080>r</color>", "r", 1},
                      ParseCase{"NamedColour", "<color=red>r</color>", "r", 1},
                      ParseCase{"Sizes", "<size=20>a</size><size=1.5em>b</size><size=50%>c</size>", "abc", 3},
                      ParseCase{"Styles", "<i><u><s>x</s></u></i>", "x", 1},
                      ParseCase{"IndentAndAlign", "<indent=10>x</indent><align=center>y</align>", "xy", 2},
                      ParseCase{"SpriteByIndex", "<sprite=3>", "", 1},
                      ParseCase{"SpriteByName", "<sprite name=\"coin\">a", "a", 2},
                      ParseCase{"UnknownColourName", "<color=nope>x</color>", "<color=nope>x", 13},
                      ParseCase{"UnclosedBracket", "a < b", "a < b", 5},
                      ParseCase{"UnknownTag", "x<y>z", "x<y>z", 5},
                      ParseCase{"BadSize", "<size=abc>q", "<size=abc>q", 11},
                      ParseCase{"BracketBeforeATag", "<<b>x", "<x", 2},
                      ParseCase{"UnknownAlignment", "<align=middle>x", "<align=middle>x", 15},
                      ParseCase{"SpriteWithoutName", "<sprite>", "<sprite>", 8},
                      ParseCase{"BadHexLength", "<color=#FF00F>x", "<color=#FF00F>x", 15},
                      ParseCase{"Ideographs", "<b>星图</b>", "星图", 2}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST_F(RichText, EachCharacterKnowsWhereAndHowItIsDrawn) {
    Label* l = MakeLabel("a<b>b</b><color=#00FF00>c</color><size=20>d</size><sprite name=\"coin\">");
    const TextInfo& info = l->textInfo();
    ASSERT_EQ(info.characterCount, 5);
    ASSERT_EQ(info.lineCount, 1);
    // The line is as tall as its largest character: 18 above the baseline for size 20.
    float baseline = -18;
    EXPECT_FLOAT_EQ(info.lineInfo[0].baseline, baseline);
    EXPECT_FLOAT_EQ(info.lineInfo[0].lineHeight, 24);
    const float xs[] = {0, 5, 10, 15, 25};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Char(l, i).origin.x, xs[i]);
        EXPECT_FLOAT_EQ(Char(l, i).origin.y, baseline);
        EXPECT_EQ(Char(l, i).lineIndex, 0);
        EXPECT_EQ(Char(l, i).index, i);
    }
    EXPECT_EQ(Char(l, 0).bottomLeft, Vector2(0, baseline - 3));
    EXPECT_FLOAT_EQ(Char(l, 0).pointSize, 10);
    EXPECT_TRUE(HasStyle(Char(l, 1).style, FontStyle::Bold));
    EXPECT_FALSE(HasStyle(Char(l, 2).style, FontStyle::Bold));
    EXPECT_EQ(Char(l, 2).color, Color(0, 1, 0, 1));
    EXPECT_EQ(Char(l, 3).color, Color::white());
    EXPECT_FLOAT_EQ(Char(l, 3).pointSize, 20);
    EXPECT_EQ(Char(l, 3).bottomLeft, Vector2(15, baseline - 6));
    EXPECT_EQ(Char(l, 3).topRight, Vector2(25, 0));
    EXPECT_TRUE(Char(l, 4).isSprite);
    EXPECT_EQ(Char(l, 4).spriteName, "coin");
    EXPECT_FLOAT_EQ(Char(l, 4).advance, 10);  // a sprite is as wide as its size
    EXPECT_EQ(Char(l, 1).sourceIndex, 4);     // after "a<b>"
}

TEST_F(RichText, TaggedColoursFadeWithTheLabel) {
    Label* l = MakeLabel("<color=#FF0000>r</color>w");
    l->SetColor({1, 1, 1, 0.5f});
    EXPECT_EQ(Char(l, 0).color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(Char(l, 1).color, Color(1, 1, 1, 0.5f));
}

TEST_F(RichText, WrapsAtSpacesAndBetweenIdeographs) {
    Label* l = MakeLabel("aaaa bbbb\ncc", {30, 100});
    const TextInfo& info = l->textInfo();
    ASSERT_EQ(info.lineCount, 3);
    EXPECT_EQ(info.lineInfo[1].firstCharacterIndex, 5);
    EXPECT_FLOAT_EQ(info.lineInfo[0].width, 20);  // the space at the break does not count
    EXPECT_FLOAT_EQ(Char(l, 10).origin.x, 0);
    EXPECT_FLOAT_EQ(Char(l, 10).origin.y, -9 - 24);
    EXPECT_EQ(Char(l, 11).lineIndex, 2);

    Label* cjk = MakeLabel("一二三四五", {12, 100});
    EXPECT_EQ(cjk->textInfo().lineCount, 3);
    EXPECT_EQ(Char(cjk, 2).lineIndex, 1);

    Label* word = MakeLabel("abcdefgh", {12, 100});  // no break opportunity: cut between letters
    EXPECT_EQ(word->textInfo().lineCount, 4);
}

// Closing punctuation stays on the line of the word it closes: the character before it goes down with it.
TEST_F(RichText, NoLineStartsWithClosingPunctuation) {
    struct Case {
        const char* text;
        float width;
        int secondLineStart;
    } cases[] = {
        {"一二三。", 15, 2},      // a full stop after ideographs
        {"一二三，四", 15, 2},    // a comma in the middle
        {"一二三.", 15, 2},       // a Latin stop after ideographs
        {"一二三」。", 15, 2},    // two closing marks in a row
        {"abc.", 15, 2},          // no break at all: cut before the letter the stop closes
        {"ab cd.", 25, 3},        // a break at the space still serves
    };
    for (const Case& c : cases) {
        Label* l = MakeLabel(c.text, {c.width, 100});
        const TextInfo& info = l->textInfo();
        ASSERT_EQ(info.lineCount, 2) << c.text;
        EXPECT_EQ(info.lineInfo[1].firstCharacterIndex, c.secondLineStart) << c.text;
    }
}

TEST_F(RichText, AlignmentAndIndent) {
    Label* l = MakeLabel("<align=right>ab</align>\nab");
    EXPECT_FLOAT_EQ(Char(l, 0).origin.x, 90);
    EXPECT_FLOAT_EQ(Char(l, 3).origin.x, 0);
    l->SetAlignment(TextAlignment::Center);  // centred across and down: two lines, 24 high in 50
    EXPECT_FLOAT_EQ(Char(l, 3).origin.x, 45);
    EXPECT_FLOAT_EQ(Char(l, 0).origin.y, -13 - 9);

    Label* indent = MakeLabel("<indent=20>ab\ncd</indent>\nef");
    EXPECT_FLOAT_EQ(Char(indent, 0).origin.x, 20);
    EXPECT_FLOAT_EQ(Char(indent, 3).origin.x, 20);  // lines that start inside the tag are indented too
    EXPECT_FLOAT_EQ(Char(indent, 6).origin.x, 0);
    Label* percent = MakeLabel("<indent=10%>a");
    EXPECT_FLOAT_EQ(Char(percent, 0).origin.x, 10);
}

TEST_F(RichText, VisibleCharacterCountRevealsFromTheStart) {
    Label* l = MakeLabel("ab cd");
    l->SetMaxVisibleCharacters(3);
    std::string shown;
    for (auto& c : l->textInfo().characterInfo) shown += c.isVisible ? '1' : '0';
    EXPECT_EQ(shown, "11000");  // the space is never drawn
    l->SetMaxVisibleCharacters(l->characterCount());
    shown.clear();
    for (auto& c : l->textInfo().characterInfo) shown += c.isVisible ? '1' : '0';
    EXPECT_EQ(shown, "11011");
}

TEST_F(RichText, LinesBelowTheRectangleAreCutWhenAsked) {
    Label* l = MakeLabel("a\nb\nc", {100, 30});
    EXPECT_TRUE(Char(l, 4).isVisible);  // overflow by default
    l->SetOverflow(TextOverflow::Truncate);
    EXPECT_TRUE(l->textInfo().isTruncated);
    EXPECT_TRUE(Char(l, 2).isVisible);
    EXPECT_FALSE(Char(l, 4).isVisible);
    l->SetOverflow(TextOverflow::Ellipsis);
    EXPECT_EQ(Char(l, 2).character, U'\u2026');
}

TEST_F(RichText, PreferredSizeWithAndWithoutWrapping) {
    Label* l = MakeLabel("aaaa bbbb", {40, 10});
    EXPECT_FLOAT_EQ(l->preferredWidth(), 45);
    EXPECT_FLOAT_EQ(l->preferredHeight(), 24);  // wrapped at the rectangle's width of 40
    l->SetWrapping(false);
    EXPECT_FLOAT_EQ(l->preferredHeight(), 12);
    EXPECT_EQ(l->GetPreferredValues("<size=20>xy</size>", 0), Vector2(20, 24));
}
