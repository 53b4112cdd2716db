/*
 * Checks the calls that pass between the app and the Java side as JSON. Envelope is tested alone
 * first, turning a method name and a Value into text and back. The fixture's tests then feed raw
 * text through app.call and watch which registered handlers run, or take the messages that a
 * game's object has sent.
 */
#include "shell/bridge/Bridge.h"

#include "shell/bridge/CallBackNativeAd.h"
#include "shell/bridge/Envelope.h"
#include "support/AppTest.h"

namespace tarvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The parameters are pasted in as they stand, so a test can build broken JSON with it too.
std::string callWith(const std::string& parameters) {
    return R"({"calling_method_name":"ping","calling_method_params":)" + parameters + "}";
}

TEST(Envelope, ValuesGoOutAsCompactAsciiJson) {
    // None of these can be sent. In a list such an entry is skipped, in a map its key goes with
    // it, and as the whole parameter it leaves out calling_method_params.
    const ValueList unfit{Value(), std::uint8_t{1}, 1u, 1.5f, ValueIntMap{{1, 1}}, "\xff"};
    const std::pair<Value, std::string> cases[] = {
        {ValueMap{}, "{}"},
        {ValueList{true, -7, 2.5, "é😀\""}, R"([true,-7,2.5,"\u00E9\uD83D\uDE00\""])"},
        {ValueMap{{"float", 1.5f}, {"list", unfit}}, R"({"list":[]})"},
    };
    for (const auto& [value, json] : cases) EXPECT_EQ((Envelope{"ping", value}.format()), callWith(json));
    for (const Value& value : unfit)
        EXPECT_EQ((Envelope{"ping", value}.format()), R"({"calling_method_name":"ping"})");
}

TEST(Envelope, JsonComesInAsValues) {
    // Whole numbers keep their low 32 bits as a signed int: 4294967298 is 2^32 + 2 and becomes 2,
    // while 4294967295 becomes -1.
    const std::pair<std::string, Value> cases[] = {
        {R"({"a":[null,false,1.0,"\ud83d\ude00"]})", ValueMap{{"a", ValueList{Value(), false, 1.0, "😀"}}}},
        {"4294967298", 2},
        {"4294967295", -1},
        {"null", Value()},
    };
    for (const auto& [json, value] : cases)
        EXPECT_EQ(Envelope::parse(callWith(json).c_str())->parameters, value) << json;
    EXPECT_TRUE(Envelope::parse(R"({"calling_method_name":"ping"})")->parameters.isNone());
}

class BridgeTest : public AppTest {
protected:
    void listen(const std::string& group, Node* target = nullptr) {
        const auto handler = [this, group, target](Node* node, const Value& /*parameters*/) {
            // The handler removes its own registration and still reads its captures afterwards, so
            // the bridge has to keep a running handler alive until it returns.
            bridge().removeGroup(group);
            EXPECT_EQ(node, target);
            heard.push_back(group);
        };
        bridge().registerHandler(group, "ping", handler, target);
    }

    Strings heard;
};

TEST_F(BridgeTest, OnlyTheFirstHandlerGetsACallAndMayRemoveItsOwnGroup) {
    listen("first");
    listen("second");
    app.call(callWith("1"));
    EXPECT_THAT(heard, ElementsAre("first"));
    // The first group is gone by now, so this call goes to the second, and the one after it finds
    // no handler.
    app.call(callWith("1"));
    app.call(callWith("1"));
    EXPECT_THAT(heard, ElementsAre("first", "second"));
}

TEST_F(BridgeTest, ACallWithATargetWaitsForThatNodesTime) {
    Node* target = director().runningScene()->addChild(Node::create());
    listen("node", target);
    target->pause();
    app.call(callWith("1"));
    app.frames(5);
    // Resuming delivers nothing by itself; the waiting call arrives with the node's next frame.
    target->resume();
    EXPECT_THAT(heard, IsEmpty());
    app.frames(1);
    EXPECT_THAT(heard, ElementsAre("node"));
}

TEST_F(BridgeTest, BadTextsReachNoHandler) {
    listen("any");
    // The error names the line where reading stopped: 3 for the text with two line breaks, 1 for
    // the others. The million open brackets must end in an error too and not exhaust the stack,
    // and 1e999 is too large for a double.
    for (const std::string& notJson :
         {std::string(), std::string("{\n\n\"a\""), std::string("7"), callWith("\"\xff\""),
          callWith(std::string(1'000'000, '[')), callWith("1e999")}) {
        testing::internal::CaptureStderr();
        app.call(notJson);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("error: on line [13]: [^\n]+\n"));
    }
    testing::internal::CaptureStderr();
    // These are well-formed JSON but hold no call that a handler is registered for, so they are
    // passed over without an error.
    for (const char* noCall :
         {R"(["ping"])", R"({"calling_method_name":7})", R"({"calling_method_name":"pong"})"}) {
        app.call(noCall);
    }
    bridge().receive(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(heard, IsEmpty());

    // The handler would have removed itself on any earlier call, so hearing it now also shows that
    // it was still registered.
    app.call(callWith(std::string(2000, '[') + std::string(2000, ']')));
    EXPECT_THAT(heard, ElementsAre("any")) << "deep, but JSON";
}

TEST_F(BridgeTest, AGamesObjectSendsItsMessagesWithAnEmptyMap) {
    auto* tracel = CallBackNativeAd_Tracel::getInstance();
    tracel->rateGame();
    tracel->exitGame();
    tracel->showAdFullScreen();
    tracel->showAdBanner();
    tracel->hideAdBanner();
    tracel->canShowRewardVideo();
    tracel->handleWatchVideoReward();
    tracel->getInfoWatchRewardVideo();
    bridge().send("");

    // Names on the wire can differ from the methods: exitGame sends exitGameNow, and
    // canShowRewardVideo sends canShowWatchVideoReward.
    for (const drive::Message& message : app.takeMessages()) {
        EXPECT_EQ(message.parameters, Value(ValueMap()));
        heard.push_back(message.name);
    }
    EXPECT_THAT(heard,
                ElementsAre("rateGame", "exitGameNow", "showAdFullScreen", "showAdBanner", "hideAdBanner",
                            "canShowWatchVideoReward", "handleWatchVideoReward", "getInfoWatchRewardVideo"));
}

}  // namespace
}  // namespace tarvel
