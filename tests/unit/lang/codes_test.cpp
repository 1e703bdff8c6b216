#include "lang/lang.h"
#include "talvo/functions.h"

#include "../../environment.h"
#include "support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

TEST(Languages, IndexHoldsTheCodes)
{
    // 29 codes of three characters each, two for the code and one dash; the last one, row 28,
    // therefore starts at 28 * 3 = 84.
    EXPECT_EQ(87u, std::strlen(LANG_INDEX));
    EXPECT_EQ(0, std::strncmp(LANG_INDEX, "uk-de-fr-", 9));
    EXPECT_STREQ("w2-", LANG_INDEX + 84);
    // The order is the row order of the name tables.
    EXPECT_STREQ("uk-de-fr-it-es-pt-nl-no-se-dk-fi-hu-ie-ee-is-al-va-v1-c1-s1-s2-w1-b1-b2-n1-za-fo-lu-w2-", LANG_INDEX);
}

TEST(Languages, DecodeLanguage)
{
    // Only the first two characters count and case is folded, so "de_DE.UTF-8" is row 1. "us"
    // shares row 0 with "uk" although the index does not list it, and "sv" and "da" are unknown
    // because the index has "se" and "dk".
    const struct {
        const char* code;
        int number;
    } cases[] = {
        {"us", 0},  {"Us", 0},          {"US", 0},  {"uk", 0},  {"UK", 0},  {"de", 1},  {"DE", 1},
        {"de-", 1}, {"de_DE.UTF-8", 1}, {"fr", 2},  {"V1", 17}, {"w2", 28}, {"lu", 27}, {"d", -1},
        {"", -1},   {"xx", -1},         {"en", -1}, {"sv", -1}, {"da", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.number, decode_language(c.code)) << c.code;
    EXPECT_EQ(-1, decode_language(nullptr));
}

TEST(Languages, DecodeStopsAtTheTerminator)
{
    // A one-character code at the very end of its allocation: nothing past it is read.
    std::vector<char> code = {'d', '\0'};
    EXPECT_EQ(-1, decode_language(code.data()));
    std::vector<char> empty = {'\0'};
    EXPECT_EQ(-1, decode_language(empty.data()));
}

namespace {

// The environment for one case; restored afterwards.
class Environment {
public:
    Environment(const char* lc_all, const char* lc_time, const char* lang)
    {
        for (auto [name, value] : {std::pair{"LC_ALL", lc_all}, {"LC_TIME", lc_time}, {"LANG", lang}}) {
            const char* old = std::getenv(name);
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value)
                testenv::set(name, value);
            else
                testenv::unset(name);
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                testenv::set(name, value->c_str());
            else
                testenv::unset(name);
        }
    }

private:
    // The names are string literals, so keeping bare pointers to them is enough.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

std::string environment_language(const char* lc_all, const char* lc_time, const char* lang)
{
    Environment env(lc_all, lc_time, lang);
    // The marks would show up in the result if the call left the buffer untouched.
    char code[3] = "??";
    talvo::language_from_environment(code);
    return code;
}

}  // namespace

TEST(Languages, ProcessLanguageFromEnvironment)
{
    const struct {
        const char* lc_all;
        const char* lc_time;
        const char* lang;
        const char* code;
    } cases[] = {
        {"", "it_IT", "de_DE", "it"},
        {nullptr, nullptr, "pt_BR.UTF-8", "pt"},
        {nullptr, nullptr, nullptr, "us"},
        {"fr_CH", "it_IT", "de_DE", "fr"},
        {"de_DE.UTF-8", nullptr, nullptr, "de"},
        {"en_US.UTF-8", "de_DE", nullptr, "us"},  // the first value set decides, known or not
        {"C", nullptr, nullptr, "us"},
        {"POSIX", nullptr, nullptr, "us"},
        {"DE", nullptr, nullptr, "us"},  // compared without folding case
        {"sv_SE", nullptr, nullptr, "us"},
        {"d", nullptr, nullptr, "us"},  // a single letter is no code
        {"k-", nullptr, nullptr, "us"},  // nor two characters that straddle codes
        {"", "", "", "us"},
    };
    // An empty value is passed over like an unset one, so the first case falls through to LC_TIME.
    // "k-" does occur in "uk-de-", but at offset 1, which is not a multiple of three, and so gives
    // "us".
    for (const auto& c : cases)
        EXPECT_EQ(c.code, environment_language(c.lc_all, c.lc_time, c.lang))
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_time ? c.lc_time : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(Languages, ProcessLanguageIsCachedOnce)
{
    std::vector<char*> seen(8);
    {
        std::vector<std::thread> threads;
        for (auto& s : seen) threads.emplace_back([&s] { s = intern_getlang(); });
        for (auto& t : threads) t.join();
    }
    // The set compares addresses: all eight threads must get the same pointer, even when they race
    // for the first call.
    EXPECT_EQ(1u, std::set<char*>(seen.begin(), seen.end()).size());
    // A copy of the text is kept because the pointer alone would not reveal a later overwrite in
    // place. The code itself depends on the environment of the test run, so it is only required to
    // decode.
    const std::string code = seen[0];
    EXPECT_GE(decode_language(code.c_str()), 0) << code;

    // Later changes of the environment have no effect.
    Environment env("fi_FI", nullptr, nullptr);
    EXPECT_EQ(seen[0], intern_getlang());
    EXPECT_EQ(code, intern_getlang());
    EXPECT_EQ(code, unit::take(oslanguage()));
}
