// The byte search of platforms without memmem (two_way_search), against a plain search:
// every text and pattern over a two-letter alphabet up to a length, where periodic
// patterns and near misses abound, and bytes above 127.
#include "string/bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char* plain_search(const std::string& text, const std::string& pattern)
{
    const auto hit = std::search(text.begin(), text.end(), pattern.begin(), pattern.end());
    return hit == text.end() && !pattern.empty() ? nullptr : text.data() + (hit - text.begin());
}

// Every string of the given length over the letters.
std::vector<std::string> all_strings(std::size_t length, const std::string& letters)
{
    std::vector<std::string> all{""};
    for (std::size_t i = 0; i < length; ++i) {
        std::vector<std::string> longer;
        for (const std::string& s : all)
            for (char c : letters) longer.push_back(s + c);
        all.swap(longer);
    }
    return all;
}

TEST(TwoWaySearch, FindsTheFirstPlaceAsAPlainSearchDoes)
{
    for (const std::string letters : {"ab", "a\xe9"}) {
        std::vector<std::string> patterns;
        for (std::size_t n = 0; n <= 6; ++n)
            for (const std::string& p : all_strings(n, letters)) patterns.push_back(p);
        for (const std::string& text : all_strings(10, letters))
            for (const std::string& pattern : patterns)
                ASSERT_EQ(talvo::two_way_search(text.data(), text.size(), pattern.data(), pattern.size()),
                          plain_search(text, pattern))
                    << "'" << pattern << "' in '" << text << "'";
    }
}

TEST(TwoWaySearch, LongPeriodicPatterns)
{
    const std::string text = std::string(5000, 'a') + "b" + std::string(5000, 'a');
    for (const std::string& pattern : {std::string(2000, 'a') + "b", "b" + std::string(5000, 'a'),
                                       std::string(5001, 'a'), std::string(3000, 'a') + "ba"}) {
        EXPECT_EQ(talvo::two_way_search(text.data(), text.size(), pattern.data(), pattern.size()),
                  plain_search(text, pattern))
            << pattern.size();
    }
    EXPECT_EQ(talvo::find_bytes(text.data(), 0, "", 0), text.data());
    EXPECT_EQ(talvo::find_bytes(text.data(), 3, "aaaa", 4), nullptr);
}

}  // namespace
