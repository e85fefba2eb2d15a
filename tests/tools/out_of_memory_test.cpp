#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tool_fixture.h"

namespace umo::tooltest {

namespace {

struct ChildResult {
    bool exited = false;  // false when a signal ended it (an abort)
    int status = 0;
    std::string err;
};

uint64_t address_space_bytes() {
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

// Runs the command in a child process whose address space may grow by at
// most extra bytes, as under ulimit -v.
ChildResult run_with_memory(const ToolArgs& args, uint64_t extra) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipe_fds[0]);
        // What the test program freed before would otherwise serve the command.
        malloc_trim(0);
        const rlimit limit{address_space_bytes() + extra, RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        std::ostringstream out, err;
        const int status = tool_main(args, out, err);
        const std::string text = err.str();
        (void)!write(pipe_fds[1], text.data(), text.size());
        _exit(status);
    }
    close(pipe_fds[1]);
    ChildResult r;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipe_fds[0], buffer, sizeof buffer)) > 0) r.err.append(buffer, n);
    close(pipe_fds[0]);
    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    r.exited = WIFEXITED(wait_status);
    r.status = r.exited ? WEXITSTATUS(wait_status) : WTERMSIG(wait_status);
    return r;
}

}  // namespace

// With little memory, dump and build ended with an uncaught std::bad_alloc:
// the JSON library's destructors allocate while the stack unwinds. Wherever
// memory runs out, the command ends with one line and status 1.
TEST(OutOfMemory, DumpAndBuildEndWithOneLineWhereverMemoryRunsOut) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's allocator reserves its address space up front and "
                    "ends the program when it runs out";
#endif
    TempDir dir;
    const std::string level = (demo_dir() / "game.umg").string();
    const std::string json = dir.file("game.json");
    const ToolResult dumped = tool({"dump", level});
    ASSERT_EQ(dumped.status, 0);
    write_file(json, dumped.out);
    const std::vector<ToolArgs> commands = {{"dump", level},
                                            {"build", json, dir.file("rebuilt.umg")}};
    int out_of_memory = 0;
    for (const ToolArgs& args : commands) {
        for (uint64_t mib = 2; mib <= 40; mib += 2) {
            const ChildResult r = run_with_memory(args, mib << 20);
            SCOPED_TRACE(args[0] + " with " + std::to_string(mib) + " MiB more");
            ASSERT_TRUE(r.exited) << "ended by signal " << r.status << "\n" << r.err;
            if (r.status == 0) continue;
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, "umo-tool " + args[0] + ": out of memory\n");
            ++out_of_memory;
        }
    }
    EXPECT_GT(out_of_memory, 0) << "no limit was low enough";
}

}  // namespace umo::tooltest
