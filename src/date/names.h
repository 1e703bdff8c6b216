// Short month names shared by the name functions and the date formatting.
#pragma once

namespace talvo {

// The first three characters of month `month` (0..11) of language `language`; with
// `french`, a name whose second letter is 'u' keeps its fourth instead of its third
// ("Juin" -> "Jun", "Juillet" -> "Jul").
void short_month(int language, int month, bool french, char (&out)[4]);

// True for the exact code "fr", which alone asks for the French short months.
bool french_code(const char* lang);

}  // namespace talvo
