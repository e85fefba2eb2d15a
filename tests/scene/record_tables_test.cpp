#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "scene/record_layouts.h"

namespace umo {
namespace {

std::set<std::string> dictionary_words(const std::string& path) {
    std::ifstream in(path);
    std::set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
            words.insert(line.substr(1, line.size() - 2));
        }
    }
    return words;
}

// The JSON fuzzer tries the words of its dictionary; a field missing there
// is only found by chance, so every record field's key is listed.
TEST(RecordTables, FuzzDictionaryHoldsEveryJsonKey) {
    const std::set<std::string> words = dictionary_words(UMO_FUZZ_DICT_DIR "/json_build.dict");
    ASSERT_FALSE(words.empty());
    const auto expect_keys = [&](const auto& table) {
        for_each_field(
            table, [&](const auto& f) { EXPECT_TRUE(words.count(std::string(f.key))) << f.key; });
    };
    expect_keys(kObjektFields);
    expect_keys(kObjectFileFields);
    expect_keys(kLichtFields);
    expect_keys(kTextureFields);
    expect_keys(kAnimationFields);
    expect_keys(kAnimationFileFields);
    expect_keys(kSkriptFields);
    expect_keys(kSoundFields);
    expect_keys(kFoggerFields);
    expect_keys(kLineFields);
}

}  // namespace
}  // namespace umo
