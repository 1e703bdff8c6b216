// Every cell of the four name tables against an independent UTF-8 transcription.
#include "lang/lang.h"
#include "talvo/functions.h"

#include "support.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Rows follow the order of the codes in LANG_INDEX, from "uk" in row 0 to "w2" in row 28, and
// columns run from Sunday to Saturday. A new language therefore needs its row at the same place
// here, in the other tables and in the index. Capitals, dashes and spaces count, as each cell is
// compared whole. Names may use only characters that utf8() can produce, which are those of ISO
// 8859-1 plus U+2019; a cell with any other character could never match, which is why "Hétfõ" is
// written with a tilde.
const Rows kWeekdays = {
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"},
    {"Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"},
    {"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"},
    {"Domingo", "Segunda-feira", "Terça-feira", "Quarta-feira", "Quinta-feira", "Sexta-feira", "Sábado"},
    {"Zondag", "Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag"},
    {"Søndag", "Mandag", "Tirsdag", "Onsdag", "Torsdag", "Fredag", "Lørdag"},
    {"Söndag", "Måndag", "Tisdag", "Onsdag", "Torsdag", "Fredag", "Lördag"},
    {"Søndag", "Mandag", "Tirsdag", "Onsdag", "Torsdag", "Fredag", "Lørdag"},
    {"Sunnuntai", "Maanantai", "Tiistai", "Keskiviikko", "Torstai", "Perjantai", "Lauantai"},
    {"Vasárnap", "Hétfõ", "Kedd", "Szerda", "Csütörtök", "Péntek", "Szombat"},
    {"Dé Domhnaigh", "Dé Luain", "Dé Máirt", "Dé Céadaoin", "Déardaoin", "Dé hAoine", "Dé Sathairn"},
    {"Pühapäev", "Esmaspäev", "Teisipäev", "Kolmapäev", "Neljapäev", "Reede", "Laupäev"},
    {"Sunnudagur", "Mánudagur", "Þriðjudagur", "Miðvikudagur", "Fimmtudagur", "Föstudagur", "Laugardagur"},
    {"e diel", "e hënë", "e martë", "e mërkurë", "e enjte", "e premte", "e shtunë"},
    {"Dies Solis", "Dies Lunae", "Dies Martis", "Dies Mercurii", "Dies Jovis", "Dies Veneris", "Dies Saturni"},
    {"Dominica", "Feria Secunda", "Feria Tertia", "Feria Quarta", "Feria Quinta", "Feria Sexta", "Sabbatum"},
    {"Diumenge", "Dilluns", "Dimarts", "Dimecres", "Dijous", "Divendres", "Dissabte"},
    {"Sunday", "Monanday", "Tysday", "Wadensday", "Fuirsday", "Friday", "Seturday"},
    {"Di-Dòmhnaich", "Di-Luain", "Di-Màirt", "Di-Ciadain", "Di-Ardaoin", "Di-Haoine", "Di-Sàthairne"},
    {"Dydd Sul", "Dydd Llun", "Dydd Mawrth", "Dydd Mercher", "Dydd Iau", "Dydd Gwener", "Dydd Sadwrn"},
    {"Disul", "Dilun", "Dimeurzh", "Dimerc’her", "Diriaou", "Digwener", "Disadorn"},
    {"igandea", "astelehena", "asteartea", "asteazkena", "osteguna", "ostirala", "larunbata"},
    {"Sundag", "Mandag", "Tysdag", "Onsdag", "Forsdag", "Fredag", "Laurdag"},
    {"Sondag", "Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrydag", "Saterdag"},
    {"sunnudagur", "mánadagur", "týsdagur", "mikudagur", "hósdagur", "fríggjadagur", "leygardagur"},
    {"Sonndeg", "Méindeg", "Dënschdeg", "Mëttwoch", "Donneschdeg", "Freideg", "Samschdeg"},
    {"dimenge", "londi", "mårdi", "mierkidi", "djudi", "vénrdi", "semdi"},
};

// The nine languages with short weekday names of their own; the others repeat the long names.
const std::map<std::size_t, std::vector<std::string>> kWeekdaysShort = {
    {0, {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}},   {1, {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."}},
    {2, {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"}},   {3, {"Dom", "Lun", "Mar", "Mer", "Gio", "Ven", "Sab"}},
    {4, {"Dom", "Lun", "Mar", "Miér", "Jue", "Viér", "Sáb"}}, {5, {"Dom", "2ª", "3ª", "4ª", "5ª", "6ª", "Sáb"}},
    {8, {"Sö", "Må", "Ti", "On", "To", "Fr", "Lö"}},          {9, {"Søn", "Man", "Tir", "Ons", "Tor", "Fre", "Lør"}},
    {10, {"Su", "Ma", "Ti", "Ke", "To", "Pe", "La"}},
};

// Twelve columns from January to December, with rows in the same order as the weekdays. Rows 16
// and 17, the codes "va" and "v1", hold the same month names although their weekdays and digits
// differ, so both must be kept. In row 22, "C'hwevrer" has the plain ASCII apostrophe, while the
// Breton weekday and digit names have U+2019; the two are different bytes in the library's tables
// and cannot be swapped. Names of several words, such as "Miz Du", are one cell.
const Rows kMonths = {
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
     "Dezember"},
    {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre", "Novembre",
     "Décembre"},
    {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre", "Ottobre",
     "Novembre", "Dicembre"},
    {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Setiembre", "Octubre", "Noviembre",
     "Diciembre"},
    {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro", "Novembro",
     "Dezembro"},
    {"Januari", "Februari", "Maart", "April", "Mei", "Juni", "Juli", "Augustus", "September", "October", "November",
     "December"},
    {"Januar", "Februar", "Mars", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
     "Desember"},
    {"Januari", "Februari", "Mars", "April", "Maj", "Juni", "Juli", "Augusti", "September", "Oktober", "November",
     "December"},
    {"Januar", "Februar", "Marts", "April", "Maj", "Juni", "Juli", "August", "September", "Oktober", "November",
     "December"},
    {"Tammikuu", "Helmikuu", "Maaliskuu", "Huhtikuu", "Toukokuu", "Kesäkuu", "Heinäkuu", "Elokuu", "Syyskuu", "Lokakuu",
     "Marraskuu", "Joulukuu"},
    {"Január", "Február", "Március", "Április", "Május", "Június", "Július", "Augusztus", "Szeptember", "Október",
     "November", "December"},
    {"Enáir", "Feabhra", "An Márta", "An t-Aibreán", "An Bhealtaine", "An Meitheamh", "Iúil", "Lúnasa", "Meán Fómhair",
     "Deireadh Fómhair", "Samhain", "Nollaig"},
    {"Jaanuar", "Veebruar", "Märts", "Aprill", "Mai", "Juuni", "Juuli", "August", "September", "Oktoober", "November",
     "Detsember"},
    {"janúar", "febrúar", "mars", "apríl", "maí", "júní", "júlí", "ágúst", "september", "október", "nóvember",
     "desember"},
    {"janar", "shkurt", "mars", "prill", "maj", "qershor", "korrik", "gusht", "shtator", "tetor", "nëntor", "dhjetor"},
    {"Ianuarius", "Februarius", "Martius", "Aprilis", "Maius", "Iunius", "Iulius", "Augustus", "September", "October",
     "November", "December"},
    {"Ianuarius", "Februarius", "Martius", "Aprilis", "Maius", "Iunius", "Iulius", "Augustus", "September", "October",
     "November", "December"},
    {"Gener", "Febrer", "Març", "Abril", "Maig", "Juny", "Juliol", "Agost", "Setembre", "Octubre", "Novembre",
     "Desembre"},
    {"Januar", "Februar", "Mairch", "Apryle", "Mey", "Juin", "Julie", "Augist", "September", "October", "November",
     "Dizember"},
    {"an Faoilteach", "an Gearran", "an Márt", "an Giblean", "an Ceitean", "an t-Òg-mhios", "an t-Iuchar",
     "an Lúnasdal", "an t-Sultain", "an Dàmhair", "an t-Samhain", "an Dúbhlachd"},
    {"Ionawr", "Chwefror", "Mawrth", "Ebrill", "Mai", "Mehefin", "Gorffennaf", "Awst", "Medi", "Hydref", "Tachwedd",
     "Rhagfyr"},
    {"Genver", "C'hwevrer", "Meurzh", "Ebrel", "Mae", "Mezheven", "Gouere", "Eost", "Gwengolo", "Here", "Miz Du",
     "Kerzu"},
    {"urtarrila", "otsaila", "martxoa", "apirila", "maiatza", "ekaina", "uztaila", "abuztua", "iraila", "urria",
     "azaroa", "abendua"},
    {"januar", "februar", "mars", "april", "mai", "juni", "juli", "august", "september", "oktober", "november",
     "desember"},
    {"Januarie", "Februarie", "Maart", "April", "Mei", "Junie", "Julie", "Augustus", "September", "Oktober", "November",
     "Desember"},
    {"januar", "februar", "mars", "apríl", "mai", "juni", "juli", "august", "september", "oktober", "november",
     "desember"},
    {"Januar", "Februar", "Mäerz", "Abrëll", "Mee", "Juni", "Juli", "August", "September", "Oktouber", "November",
     "Dezember"},
    {"djanvî", "fevrî", "måss", "avri", "may", "djun", "djulete", "awousse", "setimbe", "octôbe", "nôvimbe", "decimbe"},
};

// Eleven columns: the column number is the digit itself for 0 to 9, and column 10 is what stands
// for the decimal point. Rows 0 to 4 have a word there, such as "dot" or "Komma", and the rows
// from 5 on have a bare comma. Row 16 is in capitals with V for U, and row 17 spells the same
// numerals in lower case.
const Rows kDigits = {
    {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "dot"},
    {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "Komma"},
    {"zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "virgule"},
    {"zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "virgola"},
    {"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "coma"},
    {"zero", "um", "duas", "três", "quatro", "cinco", "seis", "sete", "oito", "nove", ","},
    {"nul", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen", ","},
    {"null", "en", "to", "tre", "fire", "fem", "seks", "syv", "åtte", "ni", ","},
    {"noll", "en", "två", "tre", "fyra", "fem", "sex", "sju", "åtta", "nio", ","},
    {"nul", "en", "to", "tre", "fire", "fem", "seks", "syv", "otte", "ni", ","},
    {"nolla", "yksi", "kaksi", "kolme", "neljä", "viisi", "kuusi", "seitsemän", "kahdeksan", "yhdeksän", ","},
    {"nulla", "egy", "ketto~", "három", "négy", "öt", "hat", "hét", "nyolc", "kilenc", ","},
    {"náid", "a haon", "a dó", "a trí", "a ceathair", "a cúig", "a sé", "a seacht", "a hocht", "a naoi", ","},
    {"null", "üks", "kaks", "kolm", "neli", "viis", "kuus", "seitse", "kaheksa", "üheksa", ","},
    {"núll", "einn", "tveir", "þrír", "fjórir", "fimm", "sex", "sjö", "átta", "níu", ","},
    {"zero", "një", "dy", "tre", "katër", "pesë", "gjashtë", "shtatë", "tetë", "nëntë", ","},
    {"NVLLVS", "VNVS", "DVO", "TRES", "QVATTVOR", "QVINQVE", "SEX", "SEPTEM", "OCTO", "NOVEM", ","},
    {"nullus", "unus", "duo", "tres", "quattuor", "quinque", "sex", "septem", "octo", "novem", ","},
    {"zero", "un", "dos", "tres", "quatre", "cinc", "sis", "set", "vuit", "nou", ","},
    {"nocht", "ane", "twa", "three", "fower", "five", "sax", "sieven", "aicht", "nine", ","},
    {"neoni", "aon", "dhà", "trì", "ceithir", "còig", "sia", "seachd", "ochd", "naoi", ","},
    {"dim", "un", "dau", "tri", "pedwar", "pump", "chwech", "saith", "wyth", "naw", ","},
    {"mann", "unan", "daou", "tri", "pevar", "pemp", "c’hwec’h", "seizh", "eizh", "nav", ","},
    {"zero", "bat", "bi", "hiru", "lau", "bost", "sei", "zazpi", "zortzi", "bederatzi", ","},
    {"null", "ein", "to", "tri", "fire", "fem", "seks", "syv", "åtte", "ni", ","},
    {"nul", "een", "twee", "drie", "vier", "vyf", "ses", "sewe", "agt", "nege", ","},
    {"null", "ein", "tveir", "tríggir", "fýra", "fimm", "seks", "sjey", "átta", "níggju", ","},
    {"null", "eent", "zwee", "dräi", "véier", "fënnef", "sechs", "siwen", "aacht", "néng", ","},
    {"zérô", "onk", "deus", "troes", "cwate", "cénk", "shîjh", "set", "ût", "noûv", ","},
};

// ISO 8859-1 to UTF-8; 0x92, the apostrophe of the Breton names, reads as U+2019.
std::string utf8(const char* latin1)
{
    std::string out;
    // The bytes are read as unsigned because plain char may be signed: 0xE4 would then be
    // negative, pass the test for values below 0x80 and be copied as a single byte, which is not
    // valid UTF-8. The loop ends at the terminator, so an empty name gives an empty string.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(latin1); *p; ++p) {
        // This test has to come before the general case, which would turn 0x92 into the control
        // character U+0092 instead of the apostrophe.
        if (*p == 0x92) {
            out += "\u2019";
        } else if (*p < 0x80) {
            out += static_cast<char>(*p);
        } else {
            // Latin-1 values equal the first 256 Unicode code points, so two bytes are enough: the
            // top two bits go into the lead byte and the low six into the second. For 0xE4, the
            // shift gives 3 and the lead byte 0xC3, the mask gives 0x24 and the second byte 0xA4,
            // which together are "ä".
            out += static_cast<char>(0xC0 | (*p >> 6));
            out += static_cast<char>(0x80 | (*p & 0x3F));
        }
    }
    return out;
}

// Compares one library table with its transcription, cell by cell, after turning the library's
// bytes into UTF-8. It is a template because the tables differ in width: 7 columns for weekdays,
// 12 for months and 11 for digits. It only needs size() and indexing on the table and its rows.
template <class Table>
void expect_table(const char* name, const Table& table, const Rows& expected)
{
    // Sizes are asserted before any cell is read, since indexing a vector past its end is
    // undefined. A failed ASSERT leaves only this function, so the caller still goes on to the
    // next table.
    ASSERT_EQ(expected.size(), table.size()) << name;
    for (std::size_t row = 0; row < table.size(); ++row) {
        ASSERT_EQ(expected[row].size(), table[row].size()) << name << " row " << row;
        // EXPECT rather than ASSERT, so one run lists every wrong cell with its place, for example
        // MONTH[1][2] for "März".
        for (std::size_t col = 0; col < table[row].size(); ++col)
            EXPECT_EQ(expected[row][col], utf8(table[row][col])) << name << "[" << row << "][" << col << "]";
    }
}

}  // namespace

TEST(NameTables, EveryCell)
{
    expect_table("DOW", talvo::DOW, kWeekdays);
    // The expected short names start as a full copy of the long ones, and the rows with short
    // names of their own are then replaced whole. Row 8 becomes "Sö", "Må" and so on, while row 6
    // has no entry in the map and keeps "Zondag" and the rest. The map keys are row numbers and
    // must stay below 29, because the assignment does not check them.
    Rows weekdays_short = kWeekdays;
    for (const auto& [row, names] : kWeekdaysShort) weekdays_short[row] = names;
    expect_table("DOWSHORT", talvo::DOWSHORT, weekdays_short);
    expect_table("MONTH", talvo::MONTH, kMonths);
    expect_table("NUM", talvo::NUM, kDigits);
}

TEST(NameTables, SingleByteLatin1)
{
    // The Breton apostrophe is one byte, and accented letters are one byte each.
    EXPECT_STREQ("Dimerc\x92her", talvo::DOW[22][3]);
    // A hex escape runs on for as long as hex digits follow. Here it ends at the "h", which is not
    // one; a letter from a to f straight after the escape would be taken into it and would need a
    // split literal.
    EXPECT_STREQ("c\x92hwec\x92h", talvo::NUM[22][6]);
    EXPECT_STREQ("M\xE4rz", talvo::MONTH[1][2]);
    // Four bytes for four letters; the same name in UTF-8 would take five.
    EXPECT_EQ(4u, std::string(talvo::MONTH[1][2]).size());
}

TEST(NameTables, NumbersInWordsInEveryLanguage)
{
    // Each code reaches its own row: nine, eight, the point, five in every language.
    const char* const codes[] = {"uk", "de", "fr", "it", "es", "pt", "nl", "no", "se", "dk",
                                 "fi", "hu", "ie", "ee", "is", "al", "va", "v1", "c1", "s1",
                                 "s2", "w1", "b1", "b2", "n1", "za", "fo", "lu", "w2"};
    // The loop uses one row number for both lists, so they must be equally long and in the same
    // order, which is that of LANG_INDEX.
    ASSERT_EQ(kDigits.size(), std::size(codes));
    for (std::size_t row = 0; row < kDigits.size(); ++row) {
        // 98.5 is exact in binary, so one decimal place involves no rounding, and its digits and
        // point read four different columns of the row.
        const double value = 98.5;
        const int places = 1;
        const auto& w = kDigits[row];
        const auto text = unit::take(numinwords(&value, &places, codes[row]));
        // The result is checked before it is dereferenced below; a missing one ends the test and
        // names the code.
        ASSERT_TRUE(text) << codes[row];
        // Digits are spelled one at a time, joined by dashes and framed by three asterisks: "uk"
        // gives "***nine-eight-dot-five***" and "dk" gives "***ni-otte-,-fem***". The library
        // answers in single-byte text, so it goes through utf8() before the comparison.
        EXPECT_EQ("***" + w[9] + "-" + w[8] + "-" + w[10] + "-" + w[5] + "***", utf8(text->c_str())) << codes[row];
    }
}
