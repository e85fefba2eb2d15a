/*
 * Checks that BinaryReader gives the same values, offsets and errors whether it reads a file
 * through its window or bytes held in memory. The Reader fixture runs each of its tests both ways:
 * open() picks the source from the bool parameter, and name() gives the name that errors should
 * carry. Inputs come from BinaryWriter or pattern(), and le32_of works out expected values without
 * the reader. The plain tests after the suite cover paths that can't be opened as files, and text
 * fields.
 */
#include "core/binary_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "core/error.h"
#include "core/file_io.h"
#include "support/error_of.h"
#include "support/temp_dir.h"
#include "writers/binary_writer.h"

namespace umo {
namespace {

// The reader's read-ahead window is 64 KiB; these offsets sit around its edge.
constexpr size_t kWindow = 1 << 16;

// A file removed with the object.
class TempFile {
  public:
    explicit TempFile(const std::vector<uint8_t>& bytes) {
        // An array and not a pointer to a literal, because mkstemp writes the chosen name over the
        // X's.
        char name[] = "/tmp/umo-reader-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) std::abort();
        // mkstemp has created the file, which reserves the name; the bytes are then written by
        // path, so the descriptor isn't needed.
        close(fd);
        path_ = name;
        write_bytes_file(path_, bytes);
    }
    ~TempFile() { std::remove(path_.c_str()); }
    // A copy would hold the same path, and the first of the two destroyed would remove the file
    // under the other.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Byte i of the pattern is i * 7 + (i >> 8): no two nearby windows look alike.
std::vector<uint8_t> pattern(size_t n) {
    std::vector<uint8_t> out(n);
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
    return out;
}

uint32_t le32_of(const std::vector<uint8_t>& b, size_t at) {
    // Each byte is widened before its shift: left as an int, a byte of 0x80 or more shifted by 24
    // would not fit.
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 |
           uint32_t{b[at + 3]} << 24;
}

using test::error_of;

// Every test runs on a file and on the same bytes in memory.
class Reader : public ::testing::TestWithParam<bool> {
  protected:
    // A second call in one test replaces file_, which removes the earlier file and changes what
    // name() returns.
    BinaryReader open(const std::vector<uint8_t>& bytes) {
        if (!GetParam()) return BinaryReader(bytes, "mem.bin");
        file_ = std::make_unique<TempFile>(bytes);
        return BinaryReader::open_file(file_->path());
    }
    // In the file run this needs an earlier open(), as file_ is null until then.
    std::string name() const { return GetParam() ? file_->path() : "mem.bin"; }

  private:
    // Held by pointer because TempFile can be neither copied nor moved, and because the memory run
    // has none. It keeps the file on disk until the test ends.
    std::unique_ptr<TempFile> file_;
};

TEST_P(Reader, ValuesStraddlingTheWindowEdgeAndRefillsAreRead) {
    BinaryWriter w;
    w.bytes(pattern(kWindow - 3).data(), kWindow - 3);
    w.f64(-1234.5625);  // starts 3 bytes before the edge
    w.i32(-7);
    w.bytes(pattern(3 * kWindow).data(), 3 * kWindow);
    w.u8(0x5A);
    const auto bytes = w.data();
    BinaryReader in = open(bytes);
    EXPECT_EQ(in.remaining(), bytes.size());
    std::vector<uint8_t> head(kWindow - 3);
    in.bytes(head.data(), head.size(), "head");
    EXPECT_EQ(head, pattern(kWindow - 3));
    EXPECT_EQ(in.f64("value"), -1234.5625);
    EXPECT_EQ(in.i32("value"), -7);
    // One read spanning several windows.
    std::vector<uint8_t> body(3 * kWindow);
    in.bytes(body.data(), body.size(), "body");
    EXPECT_EQ(body, pattern(3 * kWindow));
    EXPECT_EQ(in.u8("last"), 0x5A);
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(in.offset(), bytes.size());
}

TEST_P(Reader, SkipAndSeekWithinAndBeyondTheWindow) {
    const auto bytes = pattern(5 * kWindow + 11);
    BinaryReader in = open(bytes);
    in.skip(10, "gap");
    EXPECT_EQ(in.u32("a"), le32_of(bytes, 10));
    in.skip(2 * kWindow, "gap");  // past the window: the file is re-positioned
    // 10 skipped, 4 read and 2 * kWindow skipped make 2 * kWindow + 14.
    EXPECT_EQ(in.offset(), 2 * kWindow + 14);
    EXPECT_EQ(in.u32("b"), le32_of(bytes, 2 * kWindow + 14));
    in.seek(kWindow - 2, "back");  // before the present window
    EXPECT_EQ(in.u32("c"), le32_of(bytes, kWindow - 2));
    in.seek(kWindow + 100, "forward");  // inside the window just read
    EXPECT_EQ(in.u32("d"), le32_of(bytes, kWindow + 100));
    in.seek(bytes.size() - 4, "end");
    EXPECT_EQ(in.u32("e"), le32_of(bytes, bytes.size() - 4));
    in.seek(0, "start");
    EXPECT_EQ(in.u32("f"), le32_of(bytes, 0));
}

TEST_P(Reader, ArraysAcrossTheWindowEdgeDecodeEveryValue) {
    BinaryWriter w;
    // Leaves 20 bytes before the edge: two doubles fit and the third is split, four bytes on each
    // side. The integers then take 80000 bytes, more than a whole window.
    w.bytes(pattern(kWindow - 20).data(), kWindow - 20);
    std::vector<double> doubles(5000);
    // Multiples of 0.25 are exact in binary, so the arrays can be compared for equality.
    for (size_t i = 0; i < doubles.size(); ++i) doubles[i] = 0.5 * double(i) - 1000.25;
    for (double d : doubles) w.f64(d);
    std::vector<int32_t> ints(20000);
    // The product is cut to its low 32 bits, which spreads the values over the whole range,
    // negative ones included.
    for (size_t i = 0; i < ints.size(); ++i) ints[i] = int32_t(i * 2654435761u);
    for (int32_t v : ints) w.i32(v);
    BinaryReader in = open(w.data());
    in.skip(kWindow - 20, "head");
    std::vector<double> got_doubles(doubles.size());
    in.array(got_doubles.data(), got_doubles.size(), "doubles");
    EXPECT_EQ(got_doubles, doubles);
    std::vector<int32_t> got_ints(ints.size());
    in.array(got_ints.data(), got_ints.size(), "ints");
    EXPECT_EQ(got_ints, ints);
}

TEST_P(Reader, ErrorsNameTheSourceTheOffsetAndWhatWasRead) {
    BinaryWriter w;
    w.bytes(pattern(kWindow + 6).data(), kWindow + 6);
    w.i32(3);
    w.i32(-1);
    const auto bytes = w.data();  // kWindow + 14 bytes
    {
        BinaryReader in = open(bytes);
        in.skip(kWindow + 2, "gap");
        int64_t dummy;
        // Twelve bytes are left and two values need 16. dummy has room for one, so the reader must
        // refuse before it stores past it. The failed read doesn't move the offset: the skip of 4
        // below leads from 65538 to 65542.
        EXPECT_EQ(error_of([&] { in.array(&dummy, 2, "the points"); }),
                  "\"" + name() + "\" ends early at byte 65538 while reading the points.");
        in.skip(4, "gap");
        // Three items of four bytes need 12, but four bytes remain after the count. Unlike a
        // failed array, a refused count has been consumed: the next one is read at 65546.
        EXPECT_EQ(error_of([&] { in.count(4, "faces"); }),
                  "\"" + name() + "\" has an impossible count 3 at byte 65542 for faces.");
        EXPECT_EQ(error_of([&] { in.count(4, "lights"); }),
                  "\"" + name() + "\" has an impossible count -1 at byte 65546 for lights.");
        EXPECT_EQ(error_of([&] { in.u8("a flag"); }),
                  "\"" + name() + "\" ends early at byte 65550 while reading a flag.");
    }
    BinaryReader in = open(bytes);
    // One byte past the end of 65550. The error gives the offset where the reader stands, not the
    // one it was asked to reach, while a seek to the exact end is allowed.
    EXPECT_EQ(error_of([&] { in.skip(kWindow + 15, "the tail"); }),
              "\"" + name() + "\" ends early at byte 0 while reading the tail.");
    EXPECT_EQ(error_of([&] { in.seek(kWindow + 15, "an entry"); }),
              "\"" + name() + "\" ends early at byte 0 while reading an entry.");
    in.seek(kWindow + 14, "the end");
    EXPECT_EQ(in.remaining(), 0u);
}

TEST_P(Reader, AMovedReaderReadsOn) {
    const auto bytes = pattern(2 * kWindow);
    BinaryReader first = open(bytes);
    first.skip(kWindow - 1, "gap");
    BinaryReader moved = std::move(first);
    // The value starts on the last byte before the edge, so the moved reader needs both the bytes
    // already buffered and the source behind them.
    EXPECT_EQ(moved.u32("value"), le32_of(bytes, kWindow - 1));
    EXPECT_EQ(moved.name(), name());
}

INSTANTIATE_TEST_SUITE_P(FileAndMemory, Reader, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(BinaryReaderFile, AMissingFileGivesTheFileOpenError) {
    EXPECT_EQ(error_of([] { BinaryReader::open_file("/nonexistent/umo/level.umg"); }),
              file_open_error("/nonexistent/umo/level.umg").what());
}

// A directory opens for reading and claims a length of 2^63 - 1 bytes: a
// level's sound path naming a folder once asked for that much memory.
TEST(BinaryReaderFile, ADirectoryOrADeviceIsNoFileToRead) {
    const test::TempDir temp("umo-reader-dir");
    const std::string dir = temp.path().string();
    // /dev/zero has no end, so it has to be refused before any reading starts.
    for (const auto& [path, kind] : {std::pair{dir, "a directory"}, {"/dev/zero", "a device"}}) {
        const std::string expected = file_open_error(path, std::string("it is ") + kind).what();
        EXPECT_EQ(error_of([&] { read_file_bytes(path); }), expected);
        EXPECT_EQ(error_of([&] { BinaryReader::open_file(path); }), expected);
    }
}

TEST(BinaryReaderText, TextFieldsTakeTheirLengthByteAndWindows1252) {
    BinaryWriter w;
    // Eight characters, but 11 bytes in UTF-8, since ß takes two and € three. Windows-1252 stores
    // each in one byte. The integer behind the text shows that the field's length was consumed
    // exactly.
    w.text256("Straße €");
    w.i32(42);
    BinaryReader in(w.data(), "t.bin");
    EXPECT_EQ(in.text256("name"), "Straße €");
    EXPECT_EQ(in.i32("after"), 42);
}

}  // namespace
}  // namespace umo
