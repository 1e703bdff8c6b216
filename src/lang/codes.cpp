// Language codes: decoding, the process language and its cache.
#include "lang/lang.h"
#include "talvo/functions.h"

#include "frame/frame.h"

#include <cstdlib>
#include <cstring>

using namespace talvo;

TALVO_EXPORT const char* const LANG_INDEX =
    "uk-de-fr-it-es-pt-nl-no-se-dk-fi-hu-ie-ee-is-al-va-v1-c1-s1-s2-w1-b1-b2-n1-za-fo-lu-w2-";

namespace talvo {

int language_number(const char* code)
{
    if (!code || code[0] == '\0' || code[1] == '\0') return -1;
    const char pair[3] = {static_cast<char>(code[0] | 0x20), static_cast<char>(code[1] | 0x20), '\0'};
    if (std::strcmp(pair, "us") == 0) return 0;
    const char* found = std::strstr(LANG_INDEX, pair);
    return found ? static_cast<int>((found - LANG_INDEX) / 3) : -1;
}

void language_from_environment(char (&code)[3])
{
    std::strcpy(code, "us");
    const char* value = nullptr;
    for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
        value = std::getenv(name);
        if (value && *value) break;
        value = nullptr;
    }
    if (!value || value[0] == '\0' || value[1] == '\0') return;
    // Only a whole code of the index counts: no case folding, no match across two codes.
    for (const char* c = LANG_INDEX; *c; c += 3) {
        if (c[0] == value[0] && c[1] == value[1]) {
            code[0] = value[0];
            code[1] = value[1];
            return;
        }
    }
}

char* process_language()
{
    // Filled once; concurrent first callers wait for the one that fills it.
    static char* const language = [] {
        static char code[3];
        language_from_environment(code);
        return code;
    }();
    return language;
}

}  // namespace talvo

TALVO_EXPORT int decode_language(const char* code) { return language_number(code); }

TALVO_EXPORT char* intern_getlang(void) { return process_language(); }

TALVO_EXPORT char* oslanguage(void) { return result_text(process_language()); }
