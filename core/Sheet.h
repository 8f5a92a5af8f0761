#pragma once
// A lesson sheet: a teacher's exercises in one JSON file (.crc8sheet). The sheet holds
// no numbers and no answers, only what to ask and the ranges to draw from; every
// student's numbers come from the seed and the student's id (core/SheetVariant.h), and
// every answer is computed. The file is documented by docs/crc8sheet.schema.json.
//
//   QString error;
//   const std::optional<crc8::Sheet> sheet = crc8::loadSheet(bytes, &error);
//   // no sheet: error names the field, "items[2].data_bytes.max: must be 1 to 8, not 20"
//   const QByteArray again = crc8::saveSheet(*sheet);   // loads back to the same sheet
//
// A sheet comes from another machine: loadSheet() checks every field (type, range,
// size, known kind, unknown fields refused) before anything uses it, and a sheet it
// returns is one every other function here can work on without further checks. Item
// indices in messages count from 0, as a JSON path does; everywhere else (variants,
// reports, marks) items count from 1.
#include "core/MissProbability.h"
#include "core/Quiz.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace crc8 {

inline constexpr int kSheetVersion = 1;
inline constexpr qsizetype kMaxSheetFileBytes = 1 << 20; // read no more than this
inline constexpr int kMaxSheetItems = 100;
inline constexpr int kMaxSheetTitle = 200;          // characters
inline constexpr int kMaxSheetInstructions = 20000; // characters
inline constexpr int kMaxItemHints = 10;
inline constexpr int kMaxHintLength = 2000;
inline constexpr int kMaxItemWeight = 100;
inline constexpr int kMaxItemGenerators = 256;
inline constexpr std::uint64_t kMaxSheetSeed = (std::uint64_t(1) << 53) - 1; // exact in a JSON number
// Data bytes of the kinds worked by hand (crc, remainder) and of the long division.
inline constexpr int kMaxHandDataBytes = 8;
inline constexpr int kMaxDivisionDataBytes = 2;

enum class SheetKind {
    Crc,             // the CRC of given data bytes: two hex digits
    Remainder,       // the receiver's remainder of a given (maybe damaged) frame: two hex digits
    Division,        // the long division of a short frame, row by row
    Undetected,      // an undetected error of k bits: bit positions from the left, from 1
    MissProbability, // the exact chance of a miss: "num/den" or a decimal within the tolerance
    BestGenerator,   // a word that ties the best for a length and an error model: "107"
    Quiz,            // one of the Predict page's questions (SheetItem::quiz says which)
};

// The name of a kind in a file: "crc", "remainder", "division", "undetected",
// "miss_probability", "best_generator"; a quiz item is named by its question:
// "odd_error", "two_bit_longest", "burst_always", "burst_chance", "frame_distance",
// "period", "x_plus_1", "primitive", "random_vs_burst", "random_chance", "longer_data",
// "expected_misses".
QString sheetKindName(SheetKind kind, QuizKind quiz = QuizKind::XPlus1);
// The kind of a name, the quiz kind set for the quiz names; false for an unknown name.
bool sheetKindFromName(const QString &name, SheetKind *kind, QuizKind *quiz);
// Every name a file may use, in the order the example sheet and the editor list them.
QStringList sheetKindNames();

struct IntRange {
    int min = 1;
    int max = 1;
    friend bool operator==(const IntRange &, const IntRange &) = default;
};

// The error models an item draws from: random, burst, or either (drawn per variant).
enum class ErrorChoice { Random, Burst, Either };

// Which division a division item asks for.
enum class DivisionStep {
    Encoding, // the sender's: the data followed by eight zero bits
    Checking, // the receiver's: the frame as received (damaged by the item's errors)
};

struct SheetItem {
    SheetKind kind = SheetKind::Crc;
    QuizKind quiz = QuizKind::XPlus1; // only for SheetKind::Quiz

    // Generator words to draw from (100H..1FFH), or, when empty, any odd word
    // (101H, 103H, .. 1FFH: x^0 set). Ignored by best_generator, which ranks all words.
    QList<int> generators;
    IntRange dataBytes{1, 2}; // 1..167; crc/remainder 1..8, division 1..2
    // The channel's damage: miss_probability, best_generator (1..12 bits, a burst 3..12),
    // remainder and division checking (0..12: 0 leaves the frame whole).
    ErrorChoice errorKind = ErrorChoice::Random;
    IntRange errors{1, 1};
    IntRange bits{2, 4}; // undetected: k, 1..16
    DivisionStep step = DivisionStep::Encoding;
    // miss_probability: how far a decimal answer may be off, relative to the exact value
    // (0.01 = 1 %). A fraction is always compared exactly.
    double tolerance = 0.01;

    int weight = 1; // points for a right answer, 0..100 (0: practice, not marked)
    QStringList hints;

    friend bool operator==(const SheetItem &, const SheetItem &) = default;
};

struct SheetOptions {
    // While the sheet is open, hide what would give an answer away (the main window's
    // CRC display, the lab's exact values for crc and miss_probability items).
    bool hideGiveaways = true;
    // Right or wrong, with the reason, after each answer.
    bool feedback = true;
    friend bool operator==(const SheetOptions &, const SheetOptions &) = default;
};

struct Sheet {
    QString title;
    QString instructions;
    std::uint64_t seed = 0; // 0..kMaxSheetSeed
    SheetOptions options;
    QList<SheetItem> items; // 1..kMaxSheetItems

    friend bool operator==(const Sheet &, const Sheet &) = default;
};

// The words an item draws from: its list, or every odd word 101H..1FFH.
QList<int> candidateGenerators(const SheetItem &item);
// The numbers of flipped bits an item may draw for a kind of error: its errors range
// less what the kind cannot flip (a burst has 3 bits or more; 0 only where the item
// damages a frame, remainder and division).
std::vector<int> allowedErrors(const SheetItem &item, ErrorKind kind);

// The sheet in a file's bytes, or nothing with the first fault in *error (a field
// path and what is wrong with it). Bytes beyond kMaxSheetFileBytes are refused unread.
std::optional<Sheet> loadSheet(const QByteArray &bytes, QString *error = nullptr);

// The same checks on a sheet made in memory (the editor's): empty when it would load.
QString validateSheet(const Sheet &sheet);

// UTF-8 JSON, indented, every field written; loadSheet(saveSheet(s)) == s.
QByteArray saveSheet(const Sheet &sheet);

// A new item of a kind with the ranges the example sheet uses.
SheetItem defaultSheetItem(SheetKind kind, QuizKind quiz = QuizKind::XPlus1);

// The example `crc8-lab sheet new` writes: every kind at least once.
Sheet exampleSheet();

// Reads a file of at most maxBytes bytes: false with a one-line reason when it cannot be
// read or is larger (checked before reading it all, so a huge file costs nothing).
bool readFileCapped(const QString &path, qsizetype maxBytes, QByteArray *bytes, QString *error);

// A sheet file read whole (at most kMaxSheetFileBytes) and checked: its bytes in *bytes
// (what its report's hash is taken of), or nothing with one line in *error.
//
//   const auto sheet = crc8::readSheetFile(u"week3.crc8sheet"_s, &bytes, &error);
std::optional<Sheet> readSheetFile(const QString &path, QByteArray *bytes, QString *error);

// Writes a whole file with QSaveFile (the old one stays until the new one is complete):
// false with a one-line reason.
bool saveFileSafely(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The hex SHA-256 of a sheet file's bytes (lower case), as a report names its sheet.
QString sheetHash(const QByteArray &sheetBytes);

} // namespace crc8
