// Lexicon answers remembered per word for the life of a session: a pass
// asks about the same few thousand words again and again.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "lexicon/lexicon.h"

namespace gramcheck {

class WordInfoCache {
public:
    explicit WordInfoCache(std::shared_ptr<const Lexicon> lexicon) : lexicon_(std::move(lexicon)) {}
    WordInfo lookup(const std::string &key) {
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        WordInfo w = lexicon_ ? lexicon_->lookup(key) : WordInfo{};
        if (cache_.size() > 200000) cache_.clear();  // a huge text of random words
        cache_.emplace(key, w);
        return w;
    }
    const Lexicon *lexicon() const { return lexicon_.get(); }

private:
    std::shared_ptr<const Lexicon> lexicon_;
    std::unordered_map<std::string, WordInfo> cache_;
};

}  // namespace gramcheck
