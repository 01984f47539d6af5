/*
 * Reads a rule file in the line-based gramcheck-patterns format into a RuleFile of rules and
 * diagnostics. readRuleFile loads the bytes under a size cap and passes them to parseRuleText,
 * which feeds each line to a Reader. The Reader demands the @format header before any statement,
 * opens a block at rule, narrow, check or list, applies statements to the Rule being built, and at
 * end validates and appends it, one rule per entry for a list. Any error sets a non-OK status, and
 * finish then empties the rule list, so a file loads whole or not at all.
 */
#include "rule_file.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string_view>

#include "builtin_checks.h"
#include "charset.h"
#include "lexicon/data_file.h"
#include "lexicon/lexicon.h"
#include "pattern_parser.h"

namespace gramcheck {
namespace {

// Real pattern files hold a few thousand rules in well under a megabyte.
// Each rule or list entry costs about a kilobyte once parsed, so these
// bounds keep a runaway file (a generated list of millions of entries)
// from taking gigabytes: it is refused with LOAD_TOO_LARGE.
constexpr std::size_t kMaxFileSize = 4u << 20;
// Counts rules and list entries together; reading stops at the first one past it.
constexpr std::size_t kMaxRules = 25000;
constexpr std::size_t kMaxLineLength = 4000;

std::string_view trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

// 32-bit FNV-1a: each byte is xored in, then the hash is multiplied by the FNV prime, wrapping
// modulo 2^32.
std::uint32_t fnv1a(const std::string &s) {
    std::uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// The only tags keep and drop accept.
constexpr std::uint32_t kPartsOfSpeech =
    NOUN | VERB | ADJ | ADV | PRON | DET | PREP | CONJ | INTERJ | NUM | MODAL | AUX;

// "noun|adj": parts of speech of a keep or drop line; 0 when one is not.
std::uint32_t narrowedClasses(std::string_view s) {
    // Every part must name a part of speech: "noun|adj" gives NOUN|ADJ, while one part whose tag
    // shares no bit with kPartsOfSpeech makes the whole result 0.
    std::uint32_t tags = 0;
    std::size_t i = 0;
    while (i <= s.size()) {
        std::size_t j = s.find('|', i);
        if (j == std::string::npos) j = s.size();
        std::uint32_t t = tagFromName(s.substr(i, j - i));
        if (!(t & kPartsOfSpeech)) return 0;
        tags |= t;
        i = j + 1;
    }
    return tags;
}

bool parseInt(std::string_view s, long lo, long hi, long *out) {
    // Nine digits at most keeps v below 10^9, so it cannot overflow before the range test; signs
    // and blanks are refused.
    if (s.empty() || s.size() > 9) return false;
    long v = 0;
    for (char c : s) {
        if (!isDigit(c)) return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi) return false;
    *out = v;
    return true;
}

// Whether text holds no control character but tab, line feed and carriage
// return at a line's end: one pass without an early exit, several bytes a
// step, instead of a test per byte of every line.
bool withoutControlCharacters(std::string_view text) {
    // Each byte ORs in whether it is a control byte other than tab or line feed; carriage returns
    // count here and are sorted out by the slower pass only when something was found.
    unsigned found = 0;
    for (char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        found |= unsigned(b < 0x20) & unsigned(b != '\t') & unsigned(b != '\n');
    }
    if (!found) return true;
    // Carriage returns are allowed before a line feed (or at the very end).
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b >= 0x20 || b == '\t' || b == '\n') continue;
        // A carriage return ending a line passes, as in "\r\n"; one inside a line does not.
        if (b == '\r' && (i + 1 == text.size() || text[i + 1] == '\n')) continue;
        return false;
    }
    return true;
}

// Whether an example marks its flagged span: a < with a > after it (as
// unmarkExample reads it).
bool marksSpan(std::string_view example) {
    const std::size_t lt = example.find('<');
    return lt != std::string_view::npos && example.find('>', lt) != std::string_view::npos;
}

// Line-by-line state for one file: line() is called for each line in order and finish() once after
// the last; current holds the open block's Rule from startBlock through statement until
// finishBlock appends it.
struct Reader {
    RuleFile result;
    std::string name;
    int lineNo = 0;
    std::string lineText;
    bool sawFormat = false;
    // Set when the whole file holds no control character but tab and line
    // ends: its lines then need no check of their own.
    bool plainText = false;

    void error(const char *code, const std::string &message) {
        Diagnostic d;
        d.code = code;
        d.file = name;
        d.line = lineNo;
        // The excerpt is cut at 200 bytes so one huge line cannot swell the diagnostics.
        d.lineText = lineText.size() > 200 ? lineText.substr(0, 200) + "..." : lineText;
        d.message = message;
        result.diagnostics.push_back(std::move(d));
        // A more specific status already set, such as a bad header or too large, is kept.
        if (result.status == LOAD_OK) result.status = LOAD_BAD_CONTENT;
    }

    void tooManyRules() {
        // Reported once, however many rules follow.
        if (result.status == LOAD_TOO_LARGE) return;
        error("E008", "more than " + std::to_string(kMaxRules) + " rules and list entries in one file");
        result.status = LOAD_TOO_LARGE;
    }

    // The block being read.
    enum class Block { None, Rule, List, Check } block = Block::None;
    bool inEntries = false;
    Rule current;
    // line, text: views into the file's bytes, which outlive the reader
    std::vector<std::pair<int, std::string_view>> entries;
    // Ids seen so far in this file; each new block must bring a new one.
    std::set<std::string> ids;

    void startBlock(Block b, const std::string &id) {
        // The open block is reported, and its Rule is then discarded by the reset below rather
        // than appended.
        if (block != Block::None) {
            error("E004", "block \"" + current.id + "\" is not closed with end");
        }
        block = b;
        inEntries = false;
        entries.clear();
        current = Rule();
        current.id = id;
        current.file = name;
        current.line = lineNo;
        // A bad id is reported but the block stays open, so its statements do not each cause an
        // outside-a-block error.
        if (id.empty()) {
            error("E005", "a block needs an id");
            return;
        }
        for (char c : id)
            if (!(isLetter(c) || isDigit(c) || c == '_') || byteOf(c) >= 0x80) {
                error("E005", "id \"" + id + "\" may hold only letters, digits and _");
                return;
            }
        // The id stays taken even if a later error drops the block.
        if (!ids.insert(id).second) error("E006", "id \"" + id + "\" is used twice in this file");
        if (b == Block::Check) {
            current.kind = Rule::Check;
            current.builtin = builtinCheckFromName(id);
            if (current.builtin == BuiltinCheck::None)
                error("E007", "no built-in check is called \"" + id + "\"");
        }
    }

    // rest: a view into the file's bytes; only what is kept is copied.
    void statement(std::string_view keyword, std::string_view rest) {
        if (keyword == "category") {
            long v;
            if (!parseInt(rest, 1, 126, &v)) return error("E010", "category must be a number 1-126");
            current.category = static_cast<int>(v);
        } else if (keyword == "sub") {
            long v;
            if (!parseInt(rest, 1, 65535, &v)) return error("E011", "sub must be a number 1-65535");
            current.sub = static_cast<std::uint16_t>(v);
            current.explicitSub = true;
        } else if (keyword == "pattern") {
            // Narrow blocks are read as Block::Rule, so they take a pattern too; a second pattern
            // line is refused rather than replacing the first.
            if (block != Block::Rule) return error("E012", "only a rule has a pattern");
            std::string why;
            if (!current.pattern.elements.empty()) return error("E013", "a rule has one pattern");
            if (!parsePattern(rest, &current.pattern, &why)) return error("E014", "bad pattern: " + why);
        } else if (keyword == "unless") {
            Pattern p;
            std::string why;
            if (!parsePattern(rest, &p, &why)) return error("E015", "bad unless pattern: " + why);
            current.unless.push_back(std::move(p));
        } else if (keyword == "mark") {
            // The mark is "N" or "N-M" with 1 <= N <= M <= 60: "3" gives 3-3, "2-4" gives 2-4, and
            // "4-2" or "-3" is refused.
            std::size_t dash = rest.find('-');
            long a, b;
            if (dash == std::string::npos) {
                if (!parseInt(rest, 1, 60, &a)) return error("E016", "mark must be N or N-M");
                b = a;
            } else if (!parseInt(rest.substr(0, dash), 1, 60, &a) ||
                       !parseInt(rest.substr(dash + 1), 1, 60, &b) || b < a) {
                return error("E016", "mark must be N or N-M");
            }
            current.markFrom = static_cast<int>(a);
            current.markTo = static_cast<int>(b);
        } else if (keyword == "message") {
            if (rest.empty()) return error("E017", "empty message");
            current.message = rest;
        } else if (keyword == "replace") {
            // An empty replace is allowed here; a check block later gets $1 in its place.
            current.replace = rest;
        } else if (keyword == "example") {
            // Only list examples may go without the < and > marks.
            if (!marksSpan(rest) && block != Block::List)
                return error("E018", "an example marks the flagged span with < and >");
            current.examples.emplace_back(rest);
        } else if (keyword == "counter") {
            if (rest.empty()) return error("E019", "empty counter example");
            current.counters.emplace_back(rest);
        } else if (keyword == "keep" || keyword == "drop") {
            if (current.kind != Rule::Narrow)
                return error("E027", "only a narrow block keeps or drops classes");
            std::uint32_t tags = narrowedClasses(rest);
            if (!tags)
                return error("E028", "keep and drop name parts of speech joined by |: " + std::string(rest));
            // drop keeps every other part of speech: "drop noun" keeps all of kPartsOfSpeech
            // except NOUN.
            current.keepTags = keyword == "keep" ? tags : kPartsOfSpeech & ~tags;
        } else if (keyword == "entries") {
            if (block != Block::List) return error("E020", "only a list has entries");
            // From here until end, lines are collected raw instead of being read as statements.
            inEntries = true;
        } else {
            error("E003", "unknown statement \"" + std::string(keyword) + "\"");
        }
    }

    // Validates current and appends it even after an error, because finish then clears all rules
    // once the status is no longer LOAD_OK.
    void finishBlock() {
        if (current.kind == Rule::Narrow) return finishNarrow();
        if (current.category == 0) error("E021", "block \"" + current.id + "\" has no category");
        if (current.message.empty()) error("E022", "block \"" + current.id + "\" has no message");
        if (block == Block::Rule) {
            if (current.pattern.elements.empty()) error("E023", "rule \"" + current.id + "\" has no pattern");
            else if (current.markTo > current.pattern.positions)
                error("E024", "mark goes beyond the pattern's " + std::to_string(current.pattern.positions) +
                                  " tokens");
            // Derived only at end, so a sub line anywhere in the block takes precedence.
            if (!current.explicitSub) current.sub = derivedSub(current.id);
            if (result.rules.size() >= kMaxRules) return tooManyRules();
            result.rules.push_back(std::move(current));  // the next block starts afresh
        } else if (block == Block::Check) {
            if (!current.explicitSub) current.sub = derivedSub(current.id);
            // Without a replace line a check offers its natural fix ($1);
            // an unbalanced mark has none.
            if (current.replace.empty() && current.builtin != BuiltinCheck::UnbalancedParens &&
                current.builtin != BuiltinCheck::UnbalancedQuotes)
                current.replace = "$1";
            result.rules.push_back(std::move(current));  // the next block starts afresh
        } else if (block == Block::List) {
            if (entries.empty()) error("E025", "list \"" + current.id + "\" has no entries");
            // lineNo and lineText point at each entry in turn so addEntry's diagnostics name the
            // entry's own line; the end line's number is restored afterwards.
            int savedLine = lineNo;
            bool first = true;
            for (const auto &[line, text] : entries) {
                lineNo = line;
                lineText.assign(text.data(), text.size());
                addEntry(text);
                if (first) {
                    // The block's examples stay with its first entry only.
                    current.examples.clear();
                    current.counters.clear();
                    first = false;
                }
            }
            lineNo = savedLine;
        }
        block = Block::None;
        inEntries = false;
    }

    // A narrowing rule reports nothing: no category or message, but one
    // marked token and the classes it keeps.
    void finishNarrow() {
        if (current.pattern.elements.empty()) error("E023", "rule \"" + current.id + "\" has no pattern");
        else if (current.markFrom == 0 || current.markFrom != current.markTo ||
                 current.markTo > current.pattern.positions)
            error("E029", "a narrow block marks one token of its pattern");
        if (current.keepTags == 0) error("E028", "a narrow block needs keep or drop");
        if (!current.explicitSub) current.sub = derivedSub(current.id);
        result.rules.push_back(std::move(current));
        block = Block::None;
        inEntries = false;
    }

    // A line is a phrase, optionally a tab and a replacement, optionally another tab and a
    // message: "could of<TAB>could have" gives that phrase and replacement. A replacement of "-"
    // is an explicit deletion, letting a message follow an empty replacement.
    void addEntry(std::string_view text) {
        std::string_view phrase = text, replacement, message;
        std::size_t tab = text.find('\t');
        if (tab != std::string_view::npos) {
            phrase = text.substr(0, tab);
            replacement = text.substr(tab + 1);
            std::size_t tab2 = replacement.find('\t');
            if (tab2 != std::string_view::npos) {
                message = trimmed(replacement.substr(tab2 + 1));
                replacement = replacement.substr(0, tab2);
            }
        }
        phrase = trimmed(phrase);
        replacement = trimmed(replacement);
        if (replacement == "-") replacement = {};
        if (result.rules.size() >= kMaxRules) return tooManyRules();
        // Each entry starts as a full copy of the block's rule; its replacement is always
        // overwritten, so an entry without one gets an empty replacement, not the block's.
        Rule r = current;
        r.kind = Rule::ListEntry;
        r.phrase.assign(phrase.data(), phrase.size());
        r.entryLine = lineNo;
        r.replace.assign(replacement.data(), replacement.size());
        if (!message.empty()) r.message.assign(message.data(), message.size());
        std::string why;
        if (!parsePattern(phrase, &r.pattern, &why)) return error("E026", "bad entry: " + why);
        // The phrase is part of the key, so entries of one list get different derived sub-codes;
        // an explicit sub gives them all the same one.
        if (!current.explicitSub) r.sub = derivedSub(current.id + "\t" + r.phrase);
        result.rules.push_back(std::move(r));
    }

    // A rule without its own sub-code gets one derived from its id: stable
    // across edits of other rules, and never 0, which would stand for the
    // whole category when the rule's problems are ignored.
    static std::uint16_t derivedSub(const std::string &key) {
        // The remainder lies in 0..65534, so the result lies in 1..65535: a hash of 65535 gives 1.
        return static_cast<std::uint16_t>(1 + fnv1a(key) % 65535u);
    }

    void line(std::string_view raw) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        lineText.assign(raw.data(), raw.size());
        // Before the header, a line that is not blank, not a comment and has no "@format" in it
        // stops the file with E001; its excerpt is shortened to 80 bytes.
        if (!sawFormat && !raw.empty() && raw.find("@format") == std::string_view::npos &&
            raw.find_first_not_of(" \t") != std::string_view::npos && trimmed(raw)[0] != '#') {
            result.status = LOAD_BAD_HEADER;
            lineText = lineText.substr(0, 80);
            return error("E001", "the first statement must be \"@format gramcheck-patterns 1\"");
        }
        if (raw.size() > kMaxLineLength) return error("E002", "line longer than 4000 bytes");
        // Skipped when the whole file passed withoutControlCharacters; otherwise NUL or any
        // control byte but tab rejects the line, including a carriage return not at its end.
        if (!plainText)
            for (char c : raw)
                if (c == '\0' || (byteOf(c) < 0x20 && c != '\t'))
                    return error("E002", "control characters: not a text file");
        const std::string_view t = trimmed(raw);
        // Blank and # lines are skipped before the entries test, so they never become list
        // entries.
        if (t.empty() || t[0] == '#') return;
        if (t.substr(0, 7) == "@format") {
            // A repeated header is allowed: pattern files may be joined.
            sawFormat = true;
            const std::string_view rest = trimmed(t.substr(7));
            if (rest != "gramcheck-patterns 1") {
                result.status = LOAD_BAD_HEADER;
                return error("E001", "unsupported format \"" + std::string(rest) +
                                         "\" (expected gramcheck-patterns 1)");
            }
            return;
        }
        // Reached by a line that contains @format without starting with it while no header has
        // been seen.
        if (!sawFormat) {
            result.status = LOAD_BAD_HEADER;
            return error("E001", "the first statement must be \"@format gramcheck-patterns 1\"");
        }
        if (inEntries) {
            if (t == "end") return finishBlock();
            // The untrimmed line is kept; addEntry trims each field itself, so tabs stay
            // separators.
            entries.emplace_back(lineNo, raw);
            return;
        }
        const std::size_t sp = t.find_first_of(" \t");
        const std::string_view keyword = t.substr(0, sp);
        const std::string_view rest =
            sp == std::string_view::npos ? std::string_view() : trimmed(t.substr(sp + 1));
        if (keyword == "rule") return startBlock(Block::Rule, std::string(rest));
        if (keyword == "list") return startBlock(Block::List, std::string(rest));
        if (keyword == "check") return startBlock(Block::Check, std::string(rest));
        if (keyword == "narrow") {
            // narrow shares the rule block; its kind must be set after startBlock, which resets
            // current.
            startBlock(Block::Rule, std::string(rest));
            current.kind = Rule::Narrow;
            return;
        }
        if (block == Block::None)
            return error("E003", "statement \"" + std::string(keyword) + "\" outside a block");
        if (keyword == "end") return finishBlock();
        statement(keyword, rest);
    }

    // A file of only blank and comment lines reaches here without a header; any error at all then
    // clears the rules so nothing of a bad file is used.
    void finish() {
        if (!sawFormat && result.status == LOAD_OK) {
            result.status = LOAD_BAD_HEADER;
            lineText.clear();
            error("E001", "no \"@format gramcheck-patterns 1\" statement");
        }
        if (block != Block::None) error("E004", "block \"" + current.id + "\" is not closed with end");
        if (result.status != LOAD_OK) result.rules.clear();
    }
};

}  // namespace

// Prints "file:line: error CODE: message", then the excerpt on its own line, indented four spaces,
// when there is one.
std::string Diagnostic::format() const {
    std::ostringstream s;
    s << file << ':' << line << ": error " << code << ": " << message;
    if (!lineText.empty()) s << "\n    " << lineText;
    return s.str();
}

// Lines end at a line feed; a final one adds no empty line, because the loop stops when start
// reaches the end.
RuleFile parseRuleText(std::string_view bytes, const std::string &name) {
    Reader r;
    r.name = name;
    r.plainText = withoutControlCharacters(bytes);
    // One rule per line at most: no moves of the rules while they are read.
    r.result.rules.reserve(
        std::min(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1, kMaxRules));
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t nl = bytes.find('\n', start);
        if (nl == std::string_view::npos) nl = bytes.size();
        r.line(bytes.substr(start, nl - start));
        start = nl + 1;
        // Reading stops after more than 200 diagnostics, a bad header or too many rules; finish
        // still runs to report an open block and clear the rules.
        if (r.result.diagnostics.size() > 200) break;  // garbage: enough said
        if (r.result.status == LOAD_BAD_HEADER || r.result.status == LOAD_TOO_LARGE) break;
    }
    r.finish();
    return std::move(r.result);
}

RuleFile readRuleFile(const std::string &path) {
    RuleFile bad;
    DataFileBytes bytes;
    std::string why;
    // A file over kMaxFileSize is refused before parsing: 4u << 20 is 4194304 bytes, reported as 4
    // MB.
    switch (readDataFile(path, kMaxFileSize, &bytes, &why)) {
    case DataFileStatus::Ok:
        // Parsed where it was read: the rules copy what they keep.
        return parseRuleText(std::string_view(bytes.data(), bytes.size()), path);
    case DataFileStatus::TooLarge:
        bad.status = LOAD_TOO_LARGE;
        bad.diagnostics.push_back(
            {"E009", path, 0, "", "larger than " + std::to_string(kMaxFileSize >> 20) + " MB"});
        return bad;
    case DataFileStatus::Unreadable:
    // A missing path and one that is not a regular file get the same diagnostic.
    case DataFileStatus::NotRegular:
        bad.status = LOAD_UNREADABLE;
        bad.diagnostics.push_back({"E000", path, 0, "", "no such file"});
        return bad;
    // A read error leaves the switch for the generic message below.
    case DataFileStatus::ReadError: break;
    }
    bad.status = LOAD_UNREADABLE;
    bad.diagnostics.push_back({"E000", path, 0, "", "cannot read the file"});
    return bad;
}

MarkedExample unmarkExample(const std::string &example) {
    MarkedExample m;
    std::size_t lt = example.find('<');
    std::size_t gt = lt == std::string::npos ? std::string::npos : example.find('>', lt);
    if (lt == std::string::npos || gt == std::string::npos) {
        m.sentence = example;
        return m;
    }
    m.sentence = example.substr(0, lt) + example.substr(lt + 1, gt - lt - 1) + example.substr(gt + 1);
    m.begin = static_cast<int>(lt);
    m.end = static_cast<int>(gt - 1);
    return m;
}

}  // namespace gramcheck
