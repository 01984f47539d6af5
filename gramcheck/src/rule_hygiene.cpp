/*
 * Runs checks over a loaded rule list that the loader does not make, and returns one issue per
 * problem, in rule order, each with file, line and id. Rules sharing a file and line are one
 * block, and the id, example and category checks run once per block. The problem-code check runs
 * for every rule, so two list entries can clash too.
 */
#include "rule_hygiene.h"

#include <cstdio>
#include <map>
#include <set>

#include "gramcheck/categories.h"
#include "rule_file.h"

namespace gramcheck {

std::string HygieneIssue::format() const {
    return file + ":" + std::to_string(line) + ": " + id + ": " + message;
}

std::vector<HygieneIssue> checkHygiene(const std::vector<Rule> &rules) {
    std::vector<HygieneIssue> out;
    std::map<std::string, std::pair<std::string, int>> firstById;         // id -> where
    std::map<std::uint32_t, std::pair<std::string, std::string>> byCode;  // code -> id, where
    std::set<std::pair<std::string, int>> seenBlocks;
    for (const Rule &r : rules) {
        auto where = std::make_pair(r.file, r.line);
        // Only the first rule seen at a file and line takes the block checks, so later rules there
        // do not repeat them.
        bool firstOfBlock = seenBlocks.insert(where).second;
        if (firstOfBlock) {
            auto it = firstById.find(r.id);
            if (it == firstById.end()) firstById[r.id] = where;
            else
                out.push_back(
                    {r.file, r.line, r.id,
                     "id also used at " + it->second.first + ":" + std::to_string(it->second.second)});
            if (r.examples.empty()) out.push_back({r.file, r.line, r.id, "no example"});
            if (r.counters.empty()) out.push_back({r.file, r.line, r.id, "no counter example"});
            if (r.kind != Rule::Narrow && !isCategoryInUse(unsigned(r.category)))
                out.push_back({r.file, r.line, r.id,
                               "category " + std::to_string(r.category) + " is not a category in use"});
            for (const std::string &e : r.examples)
                if (unmarkExample(e).begin < 0)
                    out.push_back({r.file, r.line, r.id, "example without <marked> span: " + e});
        }
        // A list entry is placed by its own line, not the block's.
        std::string place = r.file + ":" + std::to_string(r.kind == Rule::ListEntry ? r.entryLine : r.line);
        auto c = byCode.find(r.code());
        if (c == byCode.end()) {
            byCode[r.code()] = {r.id, place};
        } else if (c->second.first != r.id) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%08X", r.code());
            out.push_back({r.file, r.kind == Rule::ListEntry ? r.entryLine : r.line, r.id,
                           std::string("problem code ") + hex + " is also " + c->second.first + "'s (" +
                               c->second.second + ")"});
        }
    }
    return out;
}

}  // namespace gramcheck
