/*
 * Sends text commands to the drive protocol of a running app and checks the JSON that comes back.
 * Replies are parsed when single fields matter and compared as raw text when the whole must match.
 * Commands act on the same app throughout a test, so touches, waits and queries build on one
 * another.
 */
#include "drive/Protocol.h"

#include "shell/bridge/Envelope.h"
#include "support/AppTest.h"

namespace tarvel {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class DriveProtocol : public AppTest {
protected:
    /// The reply, through a real JSON parser.
    Value reply(std::string_view command) {
        // The reply is pasted in without quotes as the parameters of an envelope, so it must be
        // valid JSON itself for the parser to accept it.
        const std::string json =
            R"({"calling_method_name":"","calling_method_params":)" + protocol.execute(command) + "}";
        return Envelope::parse(json.c_str()).value().parameters;
    }

    // The app belongs to the base class, so it is built before this member and outlives it.
    drive::Protocol protocol{app};
};

TEST_F(DriveProtocol, ABadCommandIsAnErrorAndChangesNothing) {
    const std::string before = protocol.execute("tree");
    // The cases cover unknown commands, missing, surplus and malformed arguments, and numbers out
    // of range. The one with \xff, a quote and a control character also checks that an error reply
    // stays valid JSON whatever the command held.
    for (const char* command : {"",
                                "jump",
                                "\xff\"\x01",
                                "tap 240",
                                "tap 240 677 0",
                                "tap 240 nan",
                                "down 240 677 x",
                                "frames -1",
                                "frames 1.5",
                                "wait 1e30",
                                "key",
                                "key home",
                                "background now",
                                "open",
                                "open hub 1",
                                "open nowhere",
                                "open tracel-stage 1",
                                "open tracel-stage 11 1",
                                "open popup 0",
                                "shot",
                                "shot a.png 0"}) {
        EXPECT_TRUE(reply(command)["error"].is<std::string>()) << command;
    }
    // A second passes before the comparison, so that an effect that starts late would show as
    // well.
    reply("wait 1");
    EXPECT_EQ(protocol.execute("tree"), before);
}

TEST_F(DriveProtocol, TheTreeTellsWhatIsWhere) {
    // No "up" follows, so the button is still held when the tree is read.
    reply("down 190 150 3");
    const Value tree = reply("tree");
    const ValueList& nodes = tree["nodes"].asList();
    // A parent is an index into this same list, and -1 marks the root, which has none.
    EXPECT_EQ(nodes.at(0)["parent"], -1);
    EXPECT_EQ(nodes.at(1)["class"], "MenuSceneTotal");
    EXPECT_EQ(nodes.at(2)["file"], "bg_home_total.jpg");
    EXPECT_EQ(nodes.at(2)["opacity"], 150);

    const auto rate = std::ranges::find(nodes, Value("button_rate_total.png"),
                                        [](const Value& node) { return node["frame"]; });
    ASSERT_NE(rate, nodes.end());
    EXPECT_EQ((*rate)["x"], 190);
    // The box is left, bottom, right, top: 152 to 228 and 112 to 188, which is 76 units each way
    // around the touched point (190, 150).
    EXPECT_EQ((*rate)["box"], Value(ValueList{152, 112, 228, 188})) << "pressed";
    EXPECT_EQ(nodes.at((*rate)["parent"].asInt())["class"], "MButton_Tracel");
}

TEST_F(DriveProtocol, TheLogHoldsWhatHappenedSinceTheLastOne) {
    reply("tap 390 150");
    reply("key back");
    const Value log = reply("log");
    EXPECT_EQ(log["messages"].asList().at(0)["calling_method_name"], "exitGamePopup");
    EXPECT_THAT(log["sounds"].asList(), SizeIs(1));
    // Reading the log empties it, so a second read gives empty lists. Comparing raw text also
    // fixes the names and order of the fields.
    EXPECT_EQ(protocol.execute("log"), R"({"ok":true,"messages":[],"sounds":[],"missing":[]})");
}

}  // namespace
}  // namespace tarvel
