// The weekday, month and digit names of the 29 languages, one row per language in the
// order of LANG_INDEX, as ISO 8859-1 bytes (0x92 is the apostrophe of Breton).
#include "lang/lang.h"

namespace talvo {

namespace {

// Holds the constant name tables that turn a language row and a weekday, month or digit position
// into a printable word. The row number is the position of the language's code in LANG_INDEX, as
// language_number computes it: "DE" is folded to "de", found at offset 3, and 3 / 3 gives row 1.
// The tables and that string therefore share one order, and a row inserted or moved in one place
// has to move in all of them. The data is constant, so threads can read it without locking. Since
// language_number answers -1 for an unknown code, that value has to be caught before it is used as
// an index.
constexpr std::array<WeekdayNames, kLanguages> kDow = {{
    {{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}},  // uk
    {{"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"}},  // de
    {{"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"}},  // fr
    {{"Domenica", "Luned\xEC", "Marted\xEC", "Mercoled\xEC", "Gioved\xEC", "Venerd\xEC", "Sabato"}},  // it
    {{"Domingo", "Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes",
      "S\xE1"
      "bado"}},  // es
    {{"Domingo", "Segunda-feira",
      "Ter\xE7"
      "a-feira",
      "Quarta-feira", "Quinta-feira", "Sexta-feira",
      "S\xE1"
      "bado"}},  // pt
    {{"Zondag", "Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag"}},  // nl
    {{"S\xF8ndag", "Mandag", "Tirsdag", "Onsdag", "Torsdag", "Fredag", "L\xF8rdag"}},  // no
    {{"S\xF6ndag", "M\xE5ndag", "Tisdag", "Onsdag", "Torsdag", "Fredag", "L\xF6rdag"}},  // se
    {{"S\xF8ndag", "Mandag", "Tirsdag", "Onsdag", "Torsdag", "Fredag", "L\xF8rdag"}},  // dk
    {{"Sunnuntai", "Maanantai", "Tiistai", "Keskiviikko", "Torstai", "Perjantai", "Lauantai"}},  // fi
    {{"Vas\xE1rnap", "H\xE9tf\xF5", "Kedd", "Szerda", "Cs\xFCt\xF6rt\xF6k", "P\xE9ntek", "Szombat"}},  // hu
    {{"D\xE9 Domhnaigh", "D\xE9 Luain", "D\xE9 M\xE1irt",
      "D\xE9 C\xE9"
      "adaoin",
      "D\xE9"
      "ardaoin",
      "D\xE9 hAoine", "D\xE9 Sathairn"}},  // ie
    {{"P\xFChap\xE4"
      "ev",
      "Esmasp\xE4"
      "ev",
      "Teisip\xE4"
      "ev",
      "Kolmap\xE4"
      "ev",
      "Neljap\xE4"
      "ev",
      "Reede",
      "Laup\xE4"
      "ev"}},  // ee
    {{"Sunnudagur", "M\xE1nudagur", "\xDEri\xF0judagur", "Mi\xF0vikudagur", "Fimmtudagur", "F\xF6studagur",
      "Laugardagur"}},  // is
    {{"e diel", "e h\xEBn\xEB", "e mart\xEB", "e m\xEBrkur\xEB", "e enjte", "e premte", "e shtun\xEB"}},  // al
    {{"Dies Solis", "Dies Lunae", "Dies Martis", "Dies Mercurii", "Dies Jovis", "Dies Veneris", "Dies Saturni"}},  // va
    {{"Dominica", "Feria Secunda", "Feria Tertia", "Feria Quarta", "Feria Quinta", "Feria Sexta", "Sabbatum"}},  // v1
    {{"Diumenge", "Dilluns", "Dimarts", "Dimecres", "Dijous", "Divendres", "Dissabte"}},  // c1
    {{"Sunday", "Monanday", "Tysday", "Wadensday", "Fuirsday", "Friday", "Seturday"}},  // s1
    {{"Di-D\xF2mhnaich", "Di-Luain", "Di-M\xE0irt", "Di-Ciadain", "Di-Ardaoin", "Di-Haoine", "Di-S\xE0thairne"}},  // s2
    {{"Dydd Sul", "Dydd Llun", "Dydd Mawrth", "Dydd Mercher", "Dydd Iau", "Dydd Gwener", "Dydd Sadwrn"}},  // w1
    {{"Disul", "Dilun", "Dimeurzh", "Dimerc\x92her", "Diriaou", "Digwener", "Disadorn"}},  // b1
    {{"igandea", "astelehena", "asteartea", "asteazkena", "osteguna", "ostirala", "larunbata"}},  // b2
    {{"Sundag", "Mandag", "Tysdag", "Onsdag", "Forsdag", "Fredag", "Laurdag"}},  // n1
    {{"Sondag", "Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrydag", "Saterdag"}},  // za
    {{"sunnudagur", "m\xE1nadagur", "t\xFDsdagur", "mikudagur", "h\xF3sdagur", "fr\xEDggjadagur",
      "leygardagur"}},  // fo
    {{"Sonndeg", "M\xE9indeg", "D\xEBnschdeg", "M\xEBttwoch", "Donneschdeg", "Freideg", "Samschdeg"}},  // lu
    {{"dimenge", "londi", "m\xE5rdi", "mierkidi", "djudi", "v\xE9nrdi", "semdi"}},  // w2
}};

}  // namespace

// The public table copies the private one, so both hold pointers to the same literals. The private
// table is constexpr so that the short-name table below can take whole rows from it, such as
// kDow[6], within a constant initializer; both public tables are then ready before any dynamic
// initialization runs. These borrowed rows are picked by number, so a language inserted in the
// middle of kDow shifts every later index there as well. The extern declarations in lang.h give
// these const objects external linkage; without them a const at namespace scope would be local to
// this source file.
const std::array<WeekdayNames, kLanguages> DOW = kDow;

// Nine languages have short weekday names of their own; the others repeat the long ones.
const std::array<WeekdayNames, kLanguages> DOWSHORT = {{
    {{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}},  // uk
    {{"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."}},  // de
    {{"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"}},  // fr
    {{"Dom", "Lun", "Mar", "Mer", "Gio", "Ven", "Sab"}},  // it
    {{"Dom", "Lun", "Mar", "Mi\xE9r", "Jue", "Vi\xE9r",
      "S\xE1"
      "b"}},  // es
    {{"Dom", "2\xAA", "3\xAA", "4\xAA", "5\xAA", "6\xAA",
      "S\xE1"
      "b"}},  // pt
    kDow[6],  // nl
    kDow[7],  // no
    {{"S\xF6", "M\xE5", "Ti", "On", "To", "Fr", "L\xF6"}},  // se
    {{"S\xF8n", "Man", "Tir", "Ons", "Tor", "Fre", "L\xF8r"}},  // dk
    {{"Su", "Ma", "Ti", "Ke", "To", "Pe", "La"}},  // fi
    kDow[11],  // hu
    kDow[12],  // ie
    kDow[13],  // ee
    kDow[14],  // is
    kDow[15],  // al
    kDow[16],  // va
    kDow[17],  // v1
    kDow[18],  // c1
    kDow[19],  // s1
    kDow[20],  // s2
    kDow[21],  // w1
    kDow[22],  // b1
    kDow[23],  // b2
    kDow[24],  // n1
    kDow[25],  // za
    kDow[26],  // fo
    kDow[27],  // lu
    kDow[28],  // w2
}};

// Month names are indexed from 0, so calendar month m is at m - 1: MONTH[2][11] is the French
// December, 8 bytes long because each accented letter takes one byte. A surplus name or row fails
// to compile, but a short one does not: the remaining entries become null pointers. A comma lost
// between two names joins them and leaves the twelfth entry null in just this way. Capitals and
// articles are part of the data, as in "januar" against "Januar" or "an Gearran", so code that
// prints a name gets them as written. The va and v1 rows are equal here, although their weekday
// names differ.
const std::array<MonthNames, kLanguages> MONTH = {{
    {{"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
      "December"}},  // uk
    {{"Januar", "Februar", "M\xE4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
      "Dezember"}},  // de
    {{"Janvier", "F\xE9vrier", "Mars", "Avril", "Mai", "Juin", "Juillet", "Ao\xFBt", "Septembre", "Octobre", "Novembre",
      "D\xE9"
      "cembre"}},  // fr
    {{"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre", "Ottobre",
      "Novembre", "Dicembre"}},  // it
    {{"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Setiembre", "Octubre", "Noviembre",
      "Diciembre"}},  // es
    {{"Janeiro", "Fevereiro", "Mar\xE7o", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro",
      "Novembro", "Dezembro"}},  // pt
    {{"Januari", "Februari", "Maart", "April", "Mei", "Juni", "Juli", "Augustus", "September", "October", "November",
      "December"}},  // nl
    {{"Januar", "Februar", "Mars", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
      "Desember"}},  // no
    {{"Januari", "Februari", "Mars", "April", "Maj", "Juni", "Juli", "Augusti", "September", "Oktober", "November",
      "December"}},  // se
    {{"Januar", "Februar", "Marts", "April", "Maj", "Juni", "Juli", "August", "September", "Oktober", "November",
      "December"}},  // dk
    {{"Tammikuu", "Helmikuu", "Maaliskuu", "Huhtikuu", "Toukokuu", "Kes\xE4kuu", "Hein\xE4kuu", "Elokuu", "Syyskuu",
      "Lokakuu", "Marraskuu", "Joulukuu"}},  // fi
    {{"Janu\xE1r", "Febru\xE1r", "M\xE1rcius", "\xC1prilis", "M\xE1jus", "J\xFAnius", "J\xFAlius", "Augusztus",
      "Szeptember",
      "Okt\xF3"
      "ber",
      "November", "December"}},  // hu
    {{"En\xE1ir", "Feabhra", "An M\xE1rta", "An t-Aibre\xE1n", "An Bhealtaine", "An Meitheamh", "I\xFAil", "L\xFAnasa",
      "Me\xE1n F\xF3mhair", "Deireadh F\xF3mhair", "Samhain", "Nollaig"}},  // ie
    {{"Jaanuar", "Veebruar", "M\xE4rts", "Aprill", "Mai", "Juuni", "Juuli", "August", "September", "Oktoober",
      "November", "Detsember"}},  // ee
    {{"jan\xFA"
      "ar",
      "febr\xFA"
      "ar",
      "mars", "apr\xEDl", "ma\xED", "j\xFAn\xED", "j\xFAl\xED", "\xE1g\xFAst", "september",
      "okt\xF3"
      "ber",
      "n\xF3vember", "desember"}},  // is
    {{"janar", "shkurt", "mars", "prill", "maj", "qershor", "korrik", "gusht", "shtator", "tetor", "n\xEBntor",
      "dhjetor"}},  // al
    {{"Ianuarius", "Februarius", "Martius", "Aprilis", "Maius", "Iunius", "Iulius", "Augustus", "September", "October",
      "November", "December"}},  // va
    {{"Ianuarius", "Februarius", "Martius", "Aprilis", "Maius", "Iunius", "Iulius", "Augustus", "September", "October",
      "November", "December"}},  // v1
    {{"Gener", "Febrer", "Mar\xE7", "Abril", "Maig", "Juny", "Juliol", "Agost", "Setembre", "Octubre", "Novembre",
      "Desembre"}},  // c1
    {{"Januar", "Februar", "Mairch", "Apryle", "Mey", "Juin", "Julie", "Augist", "September", "October", "November",
      "Dizember"}},  // s1
    {{"an Faoilteach", "an Gearran", "an M\xE1rt", "an Giblean", "an Ceitean", "an t-\xD2g-mhios", "an t-Iuchar",
      "an L\xFAnasdal", "an t-Sultain", "an D\xE0mhair", "an t-Samhain",
      "an D\xFA"
      "bhlachd"}},  // s2
    {{"Ionawr", "Chwefror", "Mawrth", "Ebrill", "Mai", "Mehefin", "Gorffennaf", "Awst", "Medi", "Hydref", "Tachwedd",
      "Rhagfyr"}},  // w1
    {{"Genver", "C'hwevrer", "Meurzh", "Ebrel", "Mae", "Mezheven", "Gouere", "Eost", "Gwengolo", "Here", "Miz Du",
      "Kerzu"}},  // b1
    {{"urtarrila", "otsaila", "martxoa", "apirila", "maiatza", "ekaina", "uztaila", "abuztua", "iraila", "urria",
      "azaroa", "abendua"}},  // b2
    {{"januar", "februar", "mars", "april", "mai", "juni", "juli", "august", "september", "oktober", "november",
      "desember"}},  // n1
    {{"Januarie", "Februarie", "Maart", "April", "Mei", "Junie", "Julie", "Augustus", "September", "Oktober",
      "November", "Desember"}},  // za
    {{"januar", "februar", "mars", "apr\xEDl", "mai", "juni", "juli", "august", "september", "oktober", "november",
      "desember"}},  // fo
    {{"Januar", "Februar",
      "M\xE4"
      "erz",
      "Abr\xEBll", "Mee", "Juni", "Juli", "August", "September", "Oktouber", "November", "Dezember"}},  // lu
    {{"djanv\xEE", "fevr\xEE", "m\xE5ss", "avri", "may", "djun", "djulete", "awousse", "setimbe",
      "oct\xF4"
      "be",
      "n\xF4vimbe", "decimbe"}},  // w2
}};

// The digit words 0 to 9, then the word read for the decimal point.
const std::array<NumberWords, kLanguages> NUM = {{
    {{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "dot"}},  // uk
    {{"null", "eins", "zwei", "drei", "vier", "f\xFCnf", "sechs", "sieben", "acht", "neun", "Komma"}},  // de
    {{"z\xE9ro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "virgule"}},  // fr
    {{"zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "virgola"}},  // it
    {{"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "coma"}},  // es
    {{"zero", "um", "duas", "tr\xEAs", "quatro", "cinco", "seis", "sete", "oito", "nove", ","}},  // pt
    {{"nul", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen", ","}},  // nl
    {{"null", "en", "to", "tre", "fire", "fem", "seks", "syv", "\xE5tte", "ni", ","}},  // no
    {{"noll", "en", "tv\xE5", "tre", "fyra", "fem", "sex", "sju", "\xE5tta", "nio", ","}},  // se
    {{"nul", "en", "to", "tre", "fire", "fem", "seks", "syv", "otte", "ni", ","}},  // dk
    {{"nolla", "yksi", "kaksi", "kolme", "nelj\xE4", "viisi", "kuusi", "seitsem\xE4n", "kahdeksan", "yhdeks\xE4n",
      ","}},  // fi
    {{"nulla", "egy", "ketto~", "h\xE1rom", "n\xE9gy", "\xF6t", "hat", "h\xE9t", "nyolc", "kilenc", ","}},  // hu
    {{"n\xE1id", "a haon", "a d\xF3", "a tr\xED", "a ceathair", "a c\xFAig", "a s\xE9", "a seacht", "a hocht", "a naoi",
      ","}},  // ie
    {{"null", "\xFCks", "kaks", "kolm", "neli", "viis", "kuus", "seitse", "kaheksa", "\xFCheksa", ","}},  // ee
    {{"n\xFAll", "einn", "tveir", "\xFEr\xEDr", "fj\xF3rir", "fimm", "sex", "sj\xF6", "\xE1tta", "n\xEDu", ","}},  // is
    {{"zero", "nj\xEB", "dy", "tre", "kat\xEBr", "pes\xEB", "gjasht\xEB", "shtat\xEB", "tet\xEB", "n\xEBnt\xEB",
      ","}},  // al
    {{"NVLLVS", "VNVS", "DVO", "TRES", "QVATTVOR", "QVINQVE", "SEX", "SEPTEM", "OCTO", "NOVEM", ","}},  // va
    {{"nullus", "unus", "duo", "tres", "quattuor", "quinque", "sex", "septem", "octo", "novem", ","}},  // v1
    {{"zero", "un", "dos", "tres", "quatre", "cinc", "sis", "set", "vuit", "nou", ","}},  // c1
    {{"nocht", "ane", "twa", "three", "fower", "five", "sax", "sieven", "aicht", "nine", ","}},  // s1
    {{"neoni", "aon", "dh\xE0", "tr\xEC", "ceithir", "c\xF2ig", "sia", "seachd", "ochd", "naoi", ","}},  // s2
    {{"dim", "un", "dau", "tri", "pedwar", "pump", "chwech", "saith", "wyth", "naw", ","}},  // w1
    {{"mann", "unan", "daou", "tri", "pevar", "pemp", "c\x92hwec\x92h", "seizh", "eizh", "nav", ","}},  // b1
    {{"zero", "bat", "bi", "hiru", "lau", "bost", "sei", "zazpi", "zortzi", "bederatzi", ","}},  // b2
    {{"null", "ein", "to", "tri", "fire", "fem", "seks", "syv", "\xE5tte", "ni", ","}},  // n1
    {{"nul", "een", "twee", "drie", "vier", "vyf", "ses", "sewe", "agt", "nege", ","}},  // za
    {{"null", "ein", "tveir", "tr\xEDggir", "f\xFDra", "fimm", "seks", "sjey", "\xE1tta", "n\xEDggju", ","}},  // fo
    {{"null", "eent", "zwee", "dr\xE4i", "v\xE9ier", "f\xEBnnef", "sechs", "siwen", "aacht", "n\xE9ng", ","}},  // lu
    {{"z\xE9r\xF4", "onk", "deus", "troes", "cwate", "c\xE9nk", "sh\xEEjh", "set", "\xFBt", "no\xFBv", ","}},  // w2
}};

}  // namespace talvo
