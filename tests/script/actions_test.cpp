/*
 * Executes single script actions and checks what they change in the objects, animations and sounds
 * of the world and in the renderer's message text. Most tests go through act, which raises the
 * compiler's condition flag first and then hands the five numbers of an instruction to execute.
 * The fixture supplies three objects, two animations, one sound and three message lines, and the
 * out-of-range tests depend on those sizes. Time comes from a fake platform whose clock the tests
 * set, so start and end times can be compared exactly. The last two tests build their own compiler
 * to control the messages file it reads on construction.
 */
#include <AL/al.h>
#include <gtest/gtest.h>

#include "core/error.h"
#include "script_fixture.h"

namespace umo {
namespace {

class Actions : public test::ScriptTest {
  protected:
    // The flag is raised before each action because an action is skipped while it is false, and a
    // test would then see no effect for the wrong reason.
    void act(const Instruction& a) {
        compiler.cond_flag = true;
        compiler.execute(a[0], a[1], a[2], a[3], a[4]);
    }
};

// An amount counts hundredths, so -100 is -1.0. The second call goes on from 1.5 to 0.5, which
// shows that a move adds and does not set.
TEST_F(Actions, MoveByMinusOneHundredMovesByMinusOne) {
    objekt(1).pos[0] = 2.5;
    act({op_code("move_x"), 1, -100, 0, 0});
    EXPECT_EQ(objekt(1).pos[0], 1.5);
    act({op_code("move_x"), 1, -100, 0, 0});
    EXPECT_EQ(objekt(1).pos[0], 0.5);
}

struct MoveCase {
    int32_t opcode;
    // Index into pos, where 0 to 2 are the coordinates and 3 to 5 the angles.
    size_t slot;
    double step;  // per unit of amount
};

// Joins the fixture with the parameter interface, so the cases below can use act.
class Moves : public Actions, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, AddToTheStoredValue) {
    objekt(2).pos = {1, 2, 3, 10, 20, 30};
    auto expected = objekt(2).pos;
    // The whole array is compared afterwards, so the five other slots must stay untouched. An
    // amount of 7 adds 0.07 to a coordinate and 0.7 to an angle.
    expected[GetParam().slot] += 7 * GetParam().step;
    act({GetParam().opcode, 2, 7, 0, 0});
    EXPECT_EQ(objekt(2).pos, expected);
}

INSTANTIATE_TEST_SUITE_P(
    All, Moves,
    ::testing::Values(MoveCase{op_code("move_x"), 0, 0.01}, MoveCase{op_code("move_y"), 1, 0.01},
                      MoveCase{op_code("move_z"), 2, 0.01}, MoveCase{op_code("turn_x"), 3, 0.1},
                      MoveCase{op_code("turn_y"), 4, 0.1}, MoveCase{op_code("turn_z"), 5, 0.1}),
    [](const auto& info) { return "Op" + std::to_string(info.param.opcode); });

TEST_F(Actions, BodenToggles) {
    objekt(0).boden = true;
    act({op_code("ground_toggle"), 0, 0, 0, 0});
    EXPECT_FALSE(objekt(0).boden);
    act({op_code("ground_toggle"), 0, 0, 0, 0});
    EXPECT_TRUE(objekt(0).boden);
    act({op_code("ground_off"), 0, 0, 0, 0});
    EXPECT_FALSE(objekt(0).boden);
    // The second switch-off finds the flag already false and must leave it so, which a toggle
    // would not.
    act({op_code("ground_off"), 0, 0, 0, 0});
    EXPECT_FALSE(objekt(0).boden);
}

TEST_F(Actions, LightSwitches) {
    act({op_code("unlit"), 1, 0, 0, 0});
    EXPECT_FALSE(objekt(1).light);
    act({op_code("lit"), 1, 0, 0, 0});
    EXPECT_TRUE(objekt(1).light);
}

// Messages count from 1, so number 2 is the second line. It stays until 50000 + 3000 = 53000
// ticks, and a later message replaces it at once.
TEST_F(Actions, MessageShowsItsLineForThreeSeconds) {
    platform.set_ticks(50000);
    act({op_code("show_message"), 2, 0, 0, 0});
    EXPECT_EQ(orender.toptext, "zweite Zeile");
    EXPECT_EQ(orender.texttime, 53000);
    act({op_code("show_message"), 1, 0, 0, 0});
    EXPECT_EQ(orender.toptext, "first line");
}

TEST_F(Actions, MessageTimeWrapsWithTheClock) {
    // The clock stands 1000 ticks before its 32-bit wrap, so adding 3000 gives 2000.
    platform.set_ticks(0xFFFFFFFFu - 999);
    act({op_code("show_message"), 3, 0, 0, 0});
    EXPECT_EQ(orender.toptext, "third");
    EXPECT_EQ(orender.texttime, 2000);
}

TEST_F(Actions, MessageNumbersOutsideTheFileAreSkipped) {
    orender.toptext = "before";
    orender.texttime = 7;
    for (int32_t n : {0, -1, 4, 1000}) act({op_code("show_message"), n, 0, 0, 0});
    EXPECT_EQ(orender.toptext, "before");
    EXPECT_EQ(orender.texttime, 7);
}

TEST_F(Actions, AnimationFlags) {
    TAnimation& an = animation(1);
    act({op_code("ping_pong_on"), 1, 0, 0, 0});
    act({op_code("repeat_on"), 1, 0, 0, 0});
    EXPECT_TRUE(an.pingpong);
    EXPECT_TRUE(an.always);
    act({op_code("ping_pong_off"), 1, 0, 0, 0});
    act({op_code("repeat_off"), 1, 0, 0, 0});
    EXPECT_FALSE(an.pingpong);
    EXPECT_FALSE(an.always);
}

TEST_F(Actions, StartAndStopAnAnimation) {
    TAnimation& an = animation(0);
    an.frame = 3;
    platform.set_ticks(123456);
    act({op_code("start_animation"), 0, 0, 0, 0});
    EXPECT_TRUE(an.active);
    EXPECT_EQ(an.startframe, 123456);
    EXPECT_EQ(an.endframe, 123456 + 500);
    EXPECT_EQ(an.frame, 0);
    // The clock moves on before the stop, so a stop that took the time again would leave 123556 in
    // startframe.
    platform.advance(100);
    act({op_code("stop_animation"), 0, 0, 0, 0});
    EXPECT_FALSE(an.active);
    EXPECT_EQ(an.startframe, 123456);  // stopped where it is
}

TEST_F(Actions, StartingAnAnimationReadsTheClockForItsStartFirst) {
    TAnimation& an = animation(0);
    platform.set_ticks(123456);
    // The fake clock now advances by 7 with each reading. The start takes the first reading,
    // 123456, and the end is built on the second, 123463 + 500; reading in the other order would
    // swap the 7 over.
    platform.step = 7;
    act({op_code("start_animation"), 0, 0, 0, 0});
    EXPECT_EQ(an.startframe, 123456);
    EXPECT_EQ(an.endframe, 123456 + 7 + 500);
}

TEST_F(Actions, StartingAnAnimationWithoutKeysLeavesItAlone) {
    TAnimation& an = animation(0);
    // Without key times there is no end to compute, so the action has to give up before it changes
    // any field.
    an.keys.clear();
    act({op_code("start_animation"), 0, 0, 0, 0});
    EXPECT_FALSE(an.active);
    EXPECT_EQ(an.endframe, 0);
}

ALint state_of(uint32_t source) {
    // 0 is none of the OpenAL source states, so a failed query cannot pass for one of them.
    ALint v = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &v);
    return v;
}

TEST_F(Actions, SoundsPlayStopAndLoop) {
    act({op_code("play_sound"), 0, 0, 0, 0});
    EXPECT_EQ(state_of(sound_source(0)), AL_PLAYING);
    act({op_code("stop_sound"), 0, 0, 0, 0});
    EXPECT_EQ(state_of(sound_source(0)), AL_STOPPED);
    act({op_code("loop_sound"), 0, 0, 0, 0});
    EXPECT_EQ(sound(0).loops, 1);
}

TEST_F(Actions, ActionsNeverChangeTheFlag) {
    for (const Instruction& a : std::vector<Instruction>{{op_code("show_message"), 1, 0, 0, 0},
                                                         {op_code("move_x"), 0, 5, 0, 0},
                                                         {op_code("ground_toggle"), 0, 0, 0, 0},
                                                         {op_code("play_sound"), 0, 0, 0, 0},
                                                         {op_code("start_animation"), 0, 0, 0, 0},
                                                         {test::unknown_opcode(600), 0, 0, 0, 0}}) {
        compiler.cond_flag = false;
        // Calls execute directly, since act would raise the flag. An action must not turn a failed
        // condition into one that holds, and neither may an unknown opcode.
        compiler.execute(a[0], a[1], a[2], a[3], a[4]);
        EXPECT_FALSE(compiler.cond_flag) << a[0];
    }
}

// Targets just outside the fixture's registry of that kind, and far outside.
std::vector<int32_t> targets_outside(ArgKind kind) {
    // The first value above each range is the size of the fixture's registry: 3 objects, 1 sound,
    // 2 animations. Adding a record to the fixture means raising it here.
    switch (kind) {
        case ArgKind::object:
            return {-1, 3, 1000000, INT32_MIN, INT32_MAX};
        case ArgKind::sound:
            return {-1, 1, 99, INT32_MAX};
        case ArgKind::animation:
            return {-1, 2, 99, INT32_MIN};
        // Other argument kinds have no registry to miss, so their actions add no cases to the
        // list.
        default:
            return {};
    }
}

// Every action of the opcode table on an object, a sound or an animation,
// with a target outside its registry.
std::vector<Instruction> out_of_range_actions() {
    std::vector<Instruction> list;
    for (const Opcode& op : kOpcodes) {
        if (!test::is_action(op)) continue;
        // For an object the amount is 100, so a move that hit a real object would shift it by a
        // full unit and be noticed.
        const int32_t amount = op.args[0] == ArgKind::object ? 100 : 0;
        for (const int32_t target : targets_outside(op.args[0])) {
            list.push_back({op.code, target, amount, 0, 0});
        }
    }
    return list;
}

TEST_F(Actions, TargetsOutsideTheirRegistriesAreSkipped) {
    // One position serves for all three objects, because they start out at the same place in the
    // fixture.
    const auto before_pos = objekt(0).pos;
    run(out_of_range_actions());
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(objekt(i).pos, before_pos);
        EXPECT_TRUE(objekt(i).light);
        EXPECT_FALSE(objekt(i).boden);
    }
    EXPECT_EQ(sound(0).loops, 0);
    EXPECT_EQ(state_of(sound_source(0)), AL_INITIAL);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(animation(i).active);
        EXPECT_FALSE(animation(i).pingpong);
        EXPECT_FALSE(animation(i).always);
    }
    // Still true after the whole list, so no skipped target cut the script short and every entry
    // had its turn.
    EXPECT_TRUE(compiler.cond_flag);
}

TEST(ScriptMessages, MissingMessagesFileFailsNamingIt) {
    FakePlatform platform;
    World world;
    TORender orender(world, platform);
    const auto audio = silent_audio(platform);
    test::ProgramDir dir("");
    // Has to happen before the compiler is built, because its constructor reads the file.
    std::filesystem::remove(dir.file("messages.txt"));
    try {
        TCompiler compiler(world, platform, orender, *audio, dir.path());
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("messages.txt"), std::string::npos) << e.what();
    }
}

TEST(ScriptMessages, LinesAreTakenWholeInFileOrder) {
    FakePlatform platform;
    World world;
    TORender orender(world, platform);
    const auto audio = silent_audio(platform);
    // The text begins with a UTF-8 byte order mark, which must not reach the first message. The
    // literal is split after \x9C because the letters b and e are hex digits and would extend the
    // escape. Line ends go, but trailing spaces stay, and the last line counts without a line end.
    test::ProgramDir dir(
        "\xEF\xBB\xBF\xC3\x9C"
        "ber  \r\n\r\nlast");
    TCompiler compiler(world, platform, orender, *audio, dir.path());
    EXPECT_EQ(compiler.messages, std::vector<std::string>({"\xC3\x9C"
                                                           "ber  ",
                                                           "", "last"}));
    // Message 2 is the empty line; it keeps its number, so "last" remains message 3.
    compiler.execute(529, 2, 0, 0, 0);
    EXPECT_EQ(orender.toptext, "");
    compiler.execute(529, 1, 0, 0, 0);
    EXPECT_EQ(orender.toptext,
              "\xC3\x9C"
              "ber  ");
}

}  // namespace
}  // namespace umo
