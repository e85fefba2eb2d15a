/*
 * Runs short scripts and checks which of their actions take effect. A condition that fails clears
 * the compiler's flag, and the actions after it are skipped until a block instruction raises the
 * flag again. The tests count the moves of object 0 from its x position and read the flag to see
 * how the last block ended. Nested runs work on the same flag, so the outer script goes on or
 * stops according to how the inner one finished, and a depth bound ends scripts that call
 * themselves or each other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "script_fixture.h"

namespace umo {
namespace {

using test::ScriptTest;

constexpr Instruction kMoveX{op_code("move_x"), 0, 1, 0, 0};  // object 0 by +0.01 in x
constexpr Instruction kPass{op_code("stopped"), 0, 0, 0, 0};  // animation 0 stopped: holds
constexpr Instruction kFail{op_code("running"), 0, 0, 0, 0};  // animation 0 running: fails
// Opcode 1 opens a new block: it raises the flag again after a failed condition.
constexpr Instruction kBlock{1, 0, 0, 0, 0};

int moves(const TObjekt& o) {
    // Repeated steps of 0.01 do not add up exactly in binary, so the sum is rounded to a whole
    // count. This relies on x starting at 0.
    return static_cast<int>(std::lround(o.pos[0] * 100));
}

struct BlockCase {
    const char* name;
    std::vector<Instruction> code;
    int moves;
    bool flag_after;
};

class Blocks : public ScriptTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(Blocks, DecideWhichActionsRun) {
    // Starts from false to show that a run raises the flag itself; the empty script ends with true
    // for no other reason.
    compiler.cond_flag = false;
    run(GetParam().code);
    EXPECT_EQ(moves(objekt(0)), GetParam().moves);
    EXPECT_EQ(compiler.cond_flag, GetParam().flag_after);
}

// The flag falls at the first failed condition, and a later one that holds does not raise it: an
// unknown condition, a move, a holding condition and a move give 0 moves. Unknown actions and low
// opcodes other than 1 leave the flag as it is, in a failed block too.
INSTANTIATE_TEST_SUITE_P(
    All, Blocks,
    ::testing::Values(
        BlockCase{"FirstInstructionAnAction", {kMoveX}, 1, true},
        BlockCase{"FailedConditionSkipsUpToTheNextBlock", {kFail, kMoveX, kBlock, kMoveX}, 1, true},
        BlockCase{"ConditionsAreJoinedByAnd", {kPass, kFail, kMoveX}, 0, false},
        BlockCase{"ConditionsAllHolding", {kPass, kPass, kMoveX, kMoveX}, 2, true},
        BlockCase{"ConditionAfterAnActionStopsTheRest", {kMoveX, kFail, kMoveX, kMoveX}, 1, false},
        BlockCase{"UnknownConditionFails",
                  {{test::unknown_opcode(150), 0, 0, 0, 0}, kMoveX, kPass, kMoveX},
                  0,
                  false},
        BlockCase{
            "HighestUnknownCondition", {{test::unknown_opcode(500), 0, 0, 0, 0}, kMoveX}, 0, false},
        BlockCase{"LowOpcodesDoNothing",
                  {{0, 0, 0, 0, 0}, {-7, 0, 0, 0, 0}, {100, 0, 0, 0, 0}, kMoveX},
                  1,
                  true},
        BlockCase{"LowOpcodesDoNotResumeAFailedBlock", {kFail, {0, 0, 0, 0, 0}, kMoveX}, 0, false},
        BlockCase{"UnknownActionsDoNothing",
                  {{test::unknown_opcode(501), 0, 5, 0, 0},
                   {test::unknown_opcode(539), 0, 5, 0, 0},
                   {test::unknown_opcode(560), 0, 5, 0, 0},
                   {test::unknown_opcode(9999), 0, 5, 0, 0},
                   kMoveX},
                  1,
                  true},
        BlockCase{"EmptyScriptLeavesTheFlagTrue", {}, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptTest, NestedRunLeavesTheFlagAsItsLastBlockDid) {
    // The inner script ends on a failed condition, so the outer move right after it is skipped.
    // The outer block instruction raises the flag and the last two moves run, which makes 2.
    const int32_t failing = add_script({kPass, kBlock, kFail});
    run({{op_code("run_script"), failing, 0, 0, 0}, kMoveX, kBlock, kMoveX, kMoveX});
    EXPECT_EQ(moves(objekt(0)), 2);
}

TEST_F(ScriptTest, NestedRunThatHeldLetsTheBlockGoOn) {
    // The failure lies in an earlier block of the inner script and is forgotten; only the state at
    // its end counts for the outer one.
    const int32_t holding = add_script({kFail, kBlock, kPass});
    run({{op_code("run_script"), holding, 0, 0, 0}, kMoveX});
    EXPECT_EQ(moves(objekt(0)), 1);
}

TEST_F(ScriptTest, NestedRunStartsWithTheFlagTrue) {
    const int32_t mover = add_script({kMoveX});
    // The nested run is reached only while the flag holds, and its own first
    // action runs because every run begins with the flag set.
    run({kPass, {op_code("run_script"), mover, 0, 0, 0}});
    EXPECT_EQ(moves(objekt(0)), 1);
}

TEST_F(ScriptTest, RunOfAMissingScriptDoesNothing) {
    // A run normally begins by raising the flag. With no such script it must return before that,
    // so the false set here survives both calls.
    compiler.cond_flag = false;
    compiler.run(7);
    compiler.run(-1);
    EXPECT_FALSE(compiler.cond_flag);
    run({{op_code("run_script"), 42, 0, 0, 0}, kMoveX});
    EXPECT_EQ(moves(objekt(0)), 1);
}

TEST_F(ScriptTest, ScriptRunningItselfStopsAtTheDepthBound) {
    const int32_t self = add_script({kMoveX, {op_code("run_script"), 0, 0, 0, 0}});
    // The script names number 0 as the one to run, so it calls itself only if it was stored there.
    ASSERT_EQ(self, 0);
    compiler.run(self);
    // Each level moves once before it goes deeper, so the number of moves is the number of levels
    // reached.
    EXPECT_EQ(moves(objekt(0)), TCompiler::kMaxRunDepth);
    // The depth is given back: the next run goes as deep again.
    compiler.run(self);
    EXPECT_EQ(moves(objekt(0)), 2 * TCompiler::kMaxRunDepth);
}

TEST_F(ScriptTest, ScriptsRunningEachOtherStopAtTheDepthBound) {
    add_script({kMoveX, {op_code("run_script"), 1, 0, 0, 0}});
    add_script({{op_code("move_y"), 0, 1, 0, 0}, {op_code("run_script"), 0, 0, 0, 0}});
    compiler.run(0);
    // The levels alternate between the scripts, so each runs in half of them; one is counted in x
    // and the other in y.
    EXPECT_EQ(moves(objekt(0)), TCompiler::kMaxRunDepth / 2);
    EXPECT_EQ(std::lround(objekt(0).pos[1] * 100), TCompiler::kMaxRunDepth / 2);
}

TEST_F(ScriptTest, EveryRunAppliesItsMovesAgain) {
    const int32_t s = add_script({kMoveX});
    // Nothing puts the object back between runs, so three runs leave three moves.
    for (int frame = 0; frame < 3; ++frame) compiler.run(s);
    EXPECT_EQ(moves(objekt(0)), 3);
}

}  // namespace
}  // namespace umo
