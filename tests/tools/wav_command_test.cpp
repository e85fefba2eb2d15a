/*
 * Checks the SHA-256 helper against known digests, then the wav command that prints a sound's
 * format, size and digest. The command runs inside the test process through tool_main, with string
 * streams in place of the terminal, on small files written to a temporary directory. The digest
 * tests matter to the command tests too, as the printed line ends in a digest. Exit status 0 means
 * the sound was described, 1 that the file failed or was refused, 2 that the arguments were wrong.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "commands/commands.h"
#include "support/temp_dir.h"
#include "tools/sha256.h"
#include "writers/wav_writer.h"

namespace umo {
namespace {

std::vector<uint8_t> bytes_of(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(sha256_hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256_hex(bytes_of("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits in the first padded block.
    EXPECT_EQ(sha256_hex(bytes_of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // 1000000 bytes are exactly 15625 blocks of 64, so the padding and length fill a block of
    // their own.
    EXPECT_EQ(sha256_hex(std::vector<uint8_t>(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

struct ToolRun {
    int status;
    std::string out, err;
};

ToolRun run_tool(const ToolArgs& args) {
    std::ostringstream out, err;
    const int status = tool_main(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(WavCommand, PrintsWhatTheReaderHandsOn) {
    const test::TempDir dir;
    // Eight bytes of samples: two frames of two 16-bit channels, already in the form the reader
    // hands on, so size stays 8.
    const auto path = dir.write("a.wav", write_wav_file(2, 22050, 16, {1, 2, 3, 4, 5, 6, 7, 8}));
    const ToolRun r = run_tool({"wav", path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "{\"format\":\"STEREO16\",\"channels\":2,\"bits\":16,\"freq\":22050,\"size\":8,"
              "\"sha256\":\"66840dda154e8a113c31dd0ad32f7f3a366a80e8136979d8f5a101d3d29d6f72\"}\n");
}

TEST(WavCommand, ShowsConvertedSamples) {
    const test::TempDir dir;
    // Six channels of 32-bit float take 24 bytes a frame, so 48 bytes are two frames. Handed on as
    // 16-bit stereo they take 4 bytes each, hence the size of 8 below.
    const auto path =
        dir.write("f.wav", write_riff_wave({{"fmt ", wav_fmt_body(3, 6, 48000, 32), {}},
                                            {"data", std::vector<uint8_t>(48, 0), {}}}));
    const ToolRun r = run_tool({"wav", path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"format\":\"STEREO16\",\"channels\":2,\"bits\":16,\"freq\":48000,"
                         "\"size\":8,"),
              std::string::npos)
        << r.out;
}

TEST(WavCommand, ErrorsAndRefusalsExitWithOne) {
    const test::TempDir dir;
    const auto bad = dir.write("bad.wav", bytes_of("RIFF\4\0\0\0WAVX"));
    ToolRun r = run_tool({"wav", bad});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Couldn't load \"" + bad + "\". It is not a RIFF WAVE file.\n");
    EXPECT_TRUE(r.out.empty());

    // The fmt chunk alone is enough for the refusal; the file has no data chunk.
    const auto adpcm =
        dir.write("adpcm.wav", write_riff_wave({{"fmt ", wav_fmt_body(2, 1, 8000, 4), {}}}));
    r = run_tool({"wav", adpcm});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Couldn't load \"" + adpcm +
                         "\". Compressed sound (format tag 2) is not supported.\n");

    // Adding a suffix to the path of a file just written gives a name in the same directory that
    // does not exist.
    r = run_tool({"wav", dir.write("none", {}) + ".missing"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Cannot open file"), std::string::npos);
}

// A wrong count of files is an error of usage, kept apart by its status from a file that cannot be
// read.
TEST(WavCommand, NeedsExactlyOneFile) {
    EXPECT_EQ(run_tool({"wav"}).status, 2);
    EXPECT_EQ(run_tool({"wav", "a", "b"}).status, 2);
}

}  // namespace
}  // namespace umo
