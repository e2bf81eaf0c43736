#include "collect/json_object.h"

#include "collect/json_text.h"
#include "collect/run_fixture.h"

namespace {

using testing::ElementsAre;

JsonObject Parsed(std::string_view text) {
    JsonObject document;
    EXPECT_TRUE(document.Parse(Json(text))) << text;
    return document;
}

TEST(JsonObject, AnswersThroughPaths) {
    const JsonObject document =
        Parsed("{'list':[{'a':'0.50'},{'a':2.5e-7}], 'empty':[], 'nil':null, 'yes':true, '7':{'主.营':1}}");
    struct Case {
        const char* path;
        JsonType type;
        int count;
        const char* text;
    };
    const Case cases[] = {
        {"", JsonType::Object, 5, ""},
        {"list", JsonType::Array, 2, ""},
        {"list[0].a", JsonType::String, 0, "0.50"},
        {"list['1'].a", JsonType::Number, 0, "2.5e-007"},
        {"[7]['主.营']", JsonType::Number, 0, "1"},
        {"empty", JsonType::Array, 0, ""},
        {"yes", JsonType::Other, 0, ""},
        {"nil", JsonType::Nothing, -2, ""},
        {"gone", JsonType::Nothing, -2, ""},
        {"list[2]", JsonType::Nothing, -2, ""},
        {"list.length", JsonType::Nothing, -2, ""},
        {"gone.a", JsonType::Other, 0, ""},
        {"nil[0]", JsonType::Other, 0, ""},
        {"list[0].a.b", JsonType::Other, 0, ""},
        {"list[0", JsonType::Other, 0, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        EXPECT_EQ(document.TypeOf(test.path), test.type);
        EXPECT_EQ(document.Count(test.path), test.count);
        EXPECT_EQ(document.GetText(test.path), test.text);
    }
    EXPECT_TRUE(document.Exists("yes") && !document.Exists("nil") && !document.Exists("gone.a"));
    EXPECT_THAT(document.MemberNames("list"), ElementsAre("0", "1"));
    EXPECT_EQ(document.GetNumber("list[1].a") + document.GetNumber("list[0].a"), 2.5e-7);
    EXPECT_EQ(document.GetElementText("list", 0, TextForm::Json), Json("{'a':'0.50'}"));
    EXPECT_EQ(document.GetElementObject("list", 0).GetText("a"), "0.50");
    EXPECT_EQ(document.GetObject("gone").ToJson() + document.GetJson("nil"), "null");
}

TEST(JsonObject, WritesWhatItReadsInCompactForm) {
    const std::pair<const char*, const char*> cases[] = {
        {" {'b' : 1, 'a':[ true,false ,null], 'b':{}}\r\n", "{'b':{},'a':[true,false,null]}"},
        {"[0.1,-0,1E2,123.456,1e20,1e21,1.5e-6,1e-7,-1.25e300,1e999]",
         "[0.1,0,100,123.456,100000000000000000000,1e+21,0.0000015,1e-7,-1.25e+300,null]"},
        {R"('\'\\\/\b\f\n\r\t\u001F\u4e3b\u8425\u0e01')", R"('\'\\/\b\f\n\r\t\u001f主营?')"},
        // The second byte of 錦 is that of a backslash.
        {"['錦','錦n']", "['錦','錦n']"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(Parsed(text).ToJson(), Json(written));
}

TEST(JsonObject, TakesInvalidTextForNullAndBlankTextForNoValue) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    Parsed(nested(kMaxJsonDepth));

    const std::string invalid[] = {
        "null", "{a:1}", "[1,]", "{'a':1,}", "[1] x", "'open",   "'a\nb'", R"('\x41')", R"('\u12')",
        "01",   "1.",    "-",    "[1e]",     "tru",   "{'a' 1}", "'\\",    "alert(1)",  nested(kMaxJsonDepth + 1)};
    JsonObject document;
    for (const std::string& text : invalid) {
        EXPECT_FALSE(document.Parse(Json(text))) << text;
        EXPECT_EQ(document.ToJson(), "null") << text;
    }
    EXPECT_EQ(document.Count(), -2);
    EXPECT_EQ(document.Count("data"), 0);

    EXPECT_FALSE(document.Parse(" \r\n"));
    EXPECT_EQ(document.ToJson(), "");
}

TEST(JsonObject, KeepsTheOrderOfALargeObject) {
    std::string text = "{";
    for (int code = 999; code >= 0; --code) text += "'" + std::to_string(code) + "':" + std::to_string(code) + ",";
    JsonObject document = Parsed(text + "'999':'again'}");
    document.DeleteMember("[998]");
    EXPECT_EQ(document.Count(), 999);
    EXPECT_EQ(document.MemberNames()[1], "997");
    EXPECT_EQ(document.GetText("[999]") + document.GetText("[998]") + document.GetText("[3]"), "again3");
}

TEST(JsonObject, ChangesMembers) {
    JsonObject document;
    document.SetValue("text", "[1]");
    document.SetValue("inner", "", TextForm::Json);
    document.SetNumber("inner.third", 1.0 / 3);
    document.SetExpression("list", "[1,2]");
    document.Push("list", "3", TextForm::Json);
    document.Push("text", "x");
    document.SetValue("gone.member", "x");
    document.DeleteMember("list[0]");
    EXPECT_EQ(document.ToJson(), Json("{'text':['x'],'inner':{'third':0.3333333333333},'list':[null,2,3]}"));

    const JsonObject part = document.GetObject("inner");
    const JsonObject sharing = document;
    document.DeleteMember("inner.third");
    EXPECT_TRUE(part.Exists("third"));
    EXPECT_FALSE(sharing.Exists("inner.third"));
}

TEST(JsonObject, ChangesTheWholeDocument) {
    JsonObject document;
    document.Reset(JsonType::Array);
    document.SetElement(0, "a");
    document.SetElement(2, "{}", TextForm::Json);
    document.RemoveElement(0);
    document.RemoveElement(9);
    document.Reset(JsonType::Number);
    EXPECT_EQ(document.ToJson(), "[null,{}]");
    document.SetWhole("1");
    EXPECT_EQ(document.ToJson(), "\"1\"");
    document.Clear();
    EXPECT_EQ(document.ToJson(), "{}");
}

}  // namespace
