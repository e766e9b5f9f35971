/*
 * Holds the fixed texts and numbers that the reports look up by code. An entry's position is its
 * code, so moving or dropping one changes the meaning of those after it. The tables of squadrons
 * and aerodromes meet in AerodromeBySquadronMonth: its rows follow the order of SquadronNames, its
 * columns the months of MonthLabels, and its cells are positions in AerodromeNames. The months
 * function builds each row from a short list of moves, and a check at the end stops the build if a
 * text holds a byte that is not printable ASCII.
 */
#include "tables/reference_tables.h"

#include <initializer_list>

namespace rr {
// Data tables, aligned by hand:
// clang-format off

constexpr TextTable<0, 4> StatusWords{{"OK", "RETIRED", "DISCHARGED", "DEAD"}};

// Month k is k months after November 1915; month 36 is a label only.
constexpr TextTable<0, 37> MonthLabels{{
    "Nov '15", "Dec '15",
    "Jan '16", "Feb '16", "Mar '16", "Apr '16", "May '16", "Jun '16",
    "Jul '16", "Aug '16", "Sep '16", "Oct '16", "Nov '16", "Dec '16",
    "Jan '17", "Feb '17", "Mar '17", "Apr '17", "May '17", "Jun '17",
    "Jul '17", "Aug '17", "Sep '17", "Oct '17", "Nov '17", "Dec '17",
    "Jan '18", "Feb '18", "Mar '18", "Apr '18", "May '18", "Jun '18",
    "Jul '18", "Aug '18", "Sep '18", "Oct '18", "Nov '18",
}};

// Side 0 holds the German titles and side 1 the English ones. The place within a side is the rank,
// so the two lists must keep the same order: the second entry is "Oberleutenant" on one side and
// "1st Lt." on the other.
constexpr RankTitleTable RankTitles{{{
    {{"Leutenant", "Oberleutenant", "Rittmeister", "Hauptman"}},
    {{"2nd Lt.", "1st Lt.", "Capt.", "Major"}},
}}};

// Each entry follows the letter "a" directly and carries the rest of the
// article: a leading blank reads "a ...", a leading "n " reads "an ...".
constexpr TextTable<0, 34> AircraftNames{{
    " Moraine Bullet", "n Airco DH-2", " Nieuport 17", " Sopwith Pup",
    " Sopwith Triplane", " SPAD VII", "n Se-5A", " Sopwith Camel",
    " SPAD XIII", " Sopwith Snipe", " ", " ",
    " ", " ", " ", " ",
    " Fokker Eindekker", "n Albatros D-II", "n Albatros D-III", " Fokker Dr I",
    " Pfalz D-III", "n Albatros D-Va", " Fokker D-VII", " ",
    " ", " ", " ", " ",
    " Nieuport 11", " Nieuport 28", " Fokker D-VIII", " Halberstadt D-II",
    " Siemens-Schuckert D-III", "s assigned",
}};

// The position here is also the row in AerodromeBySquadronMonth, whose rows carry it as a comment:
// 17 is "Jasta 5" and 31 is "Jasta 2". A squadron added or moved here needs the same change there.
constexpr TextTable<0, 34> SquadronNames{{
    "No. 3 Sqdn.", "No. 11 Sqdn.", "No. 40 Sqdn.", "No. 60 Sqdn.",
    "No. 85 Sqdn.", "No. 39 HD Sqdn.", "No. 61 HD Sqdn.", "No. 143 HD Sqdn.",
    "No. 3 Naval Sqdn.", "No. 8 Naval Sqdn.", "Esc. 23", "Esc. 38",
    "27th Aero Sqdn.", "Flt. Abt. 62", "KEK 2", "KEK Habsheim ",
    "3rd Fokker Staffel", "Jasta 5", "Jasta 9", "Jasta 14",
    "Jasta 15", "Jasta 24", "Jasta 27", "Jasta 37",
    "No. 24 Sqdn.", "No. 56 Sqdn.", "No. 74 Sqdn.", "The Black Flight",
    "The Storks", "94th Aero Sqdn.", "Flt. Abt. 203", "Jasta 2",
    "Jasta 11", "JG 1",
}};

// The cells of the grid below hold these positions: 18 is "St. Pol", 20 is "Toul". Entries 29 and
// 30 are states of a squadron, not places. The empty entries hold their positions open, so that
// "Cambrai" stays at 32; taking them out would shift every aerodrome after them.
constexpr TextTable<0, 46> AerodromeNames{{
    "Ashford", "Bar-le-Duc", "Bertangles", "Bertincourt",
    "Cachy", "Chateau-Thierry", "Dunkirk", "Estrees St. Denis",
    "Fismes", "Furnes", "Hainault Farm", "La Gorgue",
    "Le Plessis Belleville", "Maxville", "Rochford", "Souilly",
    "St. Marie Cappel", "St. Omer", "St. Pol", "Sutton's Farm",
    "Toul", "Vert Galant", "Villers Cotterets", "",
    "", "", "", "",
    "", "Disbanded", "Not Yet Activated", "",
    "Cambrai", "Cappy", "Courtrai", "Douai",
    "Laon", "Lille", "Metz", "Ostend",
    "Sivry", "St. Marguerite", "St. Mihiel", "Tellancourt",
    "Voursiers", "St. Quentin",
}};

namespace {

// From month `from` (inclusive) the squadron was at `aerodrome`, until the
// next run begins.
struct Run {
  // A month as MonthLabels counts them: 0 is Nov '15, 14 is Jan '17.
  int from;
  std::uint8_t aerodrome;
};

// These two must stay equal to the positions of "Disbanded" and "Not Yet Activated" in
// AerodromeNames; nothing in the build compares them.
constexpr std::uint8_t kDisbanded = 29;
constexpr std::uint8_t kNotYetActivated = 30;

// Spreads a list of moves over the months. Each run fills its row from its first month to the end,
// and the next run overwrites the tail, so runs must be listed in rising order of month. {0, 4},
// {6, 21}, {10, kDisbanded} gives Cachy in months 0 to 5, Vert Galant in 6 to 9 and Disbanded from
// 10 on.
constexpr std::array<std::uint8_t, AerodromeGrid::kMonths> months(std::initializer_list<Run> runs) {
  // Months before the first run would keep 0, which is "Ashford" and not a blank; that is why a
  // list has to begin at month 0.
  std::array<std::uint8_t, AerodromeGrid::kMonths> cells{};
  for (const Run& run : runs) {
    for (int month = run.from; month < AerodromeGrid::kMonths; ++month) {
      cells[static_cast<std::size_t>(month)] = run.aerodrome;
    }
  }
  return cells;
}

}  // namespace

// One row for each squadron, in the order of SquadronNames. Row 27, "The Black Flight", reads: not
// yet activated in months 0 to 17, at 6 (Dunkirk) in months 18 to 21, which are May to Aug '17,
// and disbanded from month 22, Sep '17. A squadron that comes into being later still needs its
// opening run from month 0.
const AerodromeGrid AerodromeBySquadronMonth{{{
    months({{0, 18}, {4, 20}, {7, 3}, {12, 20}, {15, 18}, {17, 22}, {23, 16}, {28, 3}}),  // 0
    months({{0, 4}, {6, 21}, {10, kDisbanded}}),                                          // 1
    months({{0, kNotYetActivated}, {17, 11}, {22, 18}}),                                   // 2
    months({{0, kNotYetActivated}, {6, 17}, {8, 4}, {16, 3}, {23, 22}, {34, 4}, {35, 40}}),  // 3
    months({{0, kNotYetActivated}, {30, 11}}),                                             // 4
    months({{0, kNotYetActivated}, {2, 19}}),                                              // 5
    months({{0, kNotYetActivated}, {19, 14}}),                                             // 6
    months({{0, kNotYetActivated}, {25, 10}}),                                             // 7
    months({{0, 11}, {17, 16}, {23, 0}, {27, 9}}),                                         // 8
    months({{0, kNotYetActivated}, {11, 9}, {26, 2}, {33, 6}}),                            // 9
    months({{0, 13}, {18, 1}, {20, 10}, {22, 1}, {26, 10}, {28, 1}, {31, 15}}),           // 10
    months({{0, 8}, {28, 13}}),                                                            // 11
    months({{0, kNotYetActivated}, {31, 5}, {32, 20}, {34, 1}}),                           // 12
    months({{0, 35}, {10, kDisbanded}}),                                                   // 13
    months({{0, 38}, {10, kDisbanded}}),                                                   // 14
    months({{0, 42}, {11, kDisbanded}}),                                                   // 15
    months({{0, 43}, {11, kDisbanded}}),                                                   // 16
    months({{0, kNotYetActivated}, {12, 36}, {26, 33}}),                                   // 17
    months({{0, kNotYetActivated}, {10, 44}}),                                             // 18
    months({{0, kNotYetActivated}, {11, 37}}),                                             // 19
    months({{0, kNotYetActivated}, {11, 43}, {24, 42}}),                                   // 20
    months({{0, kNotYetActivated}, {12, 45}, {31, 36}}),                                   // 21
    months({{0, kNotYetActivated}, {14, 39}, {27, 36}, {30, 35}}),                         // 22
    months({{0, kNotYetActivated}, {18, 41}}),                                             // 23
    months({{0, kNotYetActivated}, {3, 2}, {16, 4}, {29, 21}, {32, 2}}),                   // 24
    months({{0, kNotYetActivated}, {18, 12}, {19, 21}, {22, 11}, {23, 21}, {29, 4}, {33, 21}, {34, 32}}),  // 25
    months({{0, kNotYetActivated}, {29, 17}}),                                             // 26
    months({{0, kNotYetActivated}, {18, 6}, {22, kDisbanded}}),                            // 27
    months({{0, kNotYetActivated}, {3, 15}, {15, 16}, {17, 17}, {25, 20}, {28, 15}, {31, 12}}),  // 28
    months({{0, kNotYetActivated}, {29, 20}, {32, 5}}),                                    // 29
    months({{0, kNotYetActivated}, {3, 40}, {8, kDisbanded}}),                             // 30
    months({{0, kNotYetActivated}, {10, 35}, {14, 33}, {20, kDisbanded}}),                 // 31
    months({{0, kNotYetActivated}, {14, 35}, {21, kDisbanded}}),                           // 32
    months({{0, kNotYetActivated}, {20, 34}, {24, 32}, {31, 45}, {34, 43}}),               // 33
}}};

// Numbered from 1, unlike the tables above: 1 is "Iron Cross, 2nd Class", 4 is "Orden Pour le
// Merite", and 0 has no entry.
constexpr TextTable<1, 6> GermanDecorations{{
    "Iron Cross, 2nd Class", "Iron Cross, 1st Class",
    "Royal Hohenzollern House Order with Swords", "Orden Pour le Merite",
    "Red Eagle Order", "Orden Pour le Merite mit Eichenlaub",
}};

// Uses the same numbers 1 to 6 as the German table, so a number says nothing without its side: 5
// is "Victoria Cross" here and "Red Eagle Order" there.
constexpr TextTable<1, 6> AlliedDecorations{{
    "Military Cross", "Distinguished Service Order", "Croix de Guerre",
    "Legion of Honor", "Victoria Cross", "Distinguished Flying Cross",
}};

// The blanks are part of the text and set the digits 1 to 3 at the right of three columns.
constexpr TextTable<0, 4> BarTexts{{"NONE", "  1", "  2", "  3"}};

// Numbered from 1 to 11, while the Allied list runs to 14: a number from 12 to 14 has a name only
// there.
constexpr TextTable<1, 11> GermanAces{{
    "Manfred v. Richthofen", "Oswald Boelcke", "Max Immelmann", "Werner Voss",
    "Ernst Udet", "Lothar v. Richthofen", "Erich Loewenhardt", "Kurt Wolff",
    "Karl Allmenroeder", "Josef Jacobs", "Rudolf Berthold",
}};

constexpr TextTable<1, 14> AlliedAces{{
    "Albert Ball", "James McCudden", "Edward Mannock", "William Bishop",
    "Raymond Collishaw", "Lanoe Hawker", "Georges Guynemer", "Rene Fonck",
    "Charles Nungesser", "Georges Madon", "Eddie Rickenbacker", "Frank Luke",
    "William Barker", "Roderic Dallas",
}};

// clang-format on

namespace {

// Bytes above 127 are refused whether char is signed or not: signed they are negative and fall
// below the blank, unsigned they lie above the tilde. An empty text passes, as the unused
// aerodrome entries require.
constexpr bool printableAscii(std::string_view text) {
  for (const char byte : text) {
    if (byte < ' ' || byte > '~') return false;
  }
  return true;
}

// Checks a table entry by entry with the overload above. It is constexpr so that the assertion
// below can run it during the build; a new table is covered only once it is named in that
// assertion.
template <int First, std::size_t N>
constexpr bool printableAscii(const TextTable<First, N>& table) {
  for (const std::string_view entry : table.entries) {
    if (!printableAscii(entry)) return false;
  }
  return true;
}

}  // namespace

// The reports write every text of the tables as the program's own text,
// which the screen shows without looking at its bytes.
static_assert(printableAscii(StatusWords) && printableAscii(MonthLabels) &&
                  printableAscii(RankTitles.bySide[0]) && printableAscii(RankTitles.bySide[1]) &&
                  printableAscii(AircraftNames) && printableAscii(SquadronNames) &&
                  printableAscii(AerodromeNames) && printableAscii(GermanDecorations) &&
                  printableAscii(AlliedDecorations) && printableAscii(BarTexts) &&
                  printableAscii(GermanAces) && printableAscii(AlliedAces) && printableAscii(kUnknownText),
              "a table's text holds a byte that is not printable ASCII");

}  // namespace rr
