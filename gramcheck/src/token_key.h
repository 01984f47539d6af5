// A token's folded key ("the", "(", "don't"), kept once per text for all
// the tokens that share it: a token holds a pointer, not a string of its
// own (32 bytes a token, the better part of a token's size). It reads as
// the const std::string & it stands for.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

namespace gramcheck {

class TokenKey {
public:
    TokenKey() : s_(&none()) {}
    explicit TokenKey(const std::string *s) : s_(s) {}

    const std::string &str() const { return *s_; }
    operator const std::string &() const { return *s_; }
    operator std::string_view() const { return *s_; }

    std::size_t size() const { return s_->size(); }
    std::size_t length() const { return s_->size(); }
    bool empty() const { return s_->empty(); }
    char operator[](std::size_t i) const { return (*s_)[i]; }
    char front() const { return s_->front(); }
    char back() const { return s_->back(); }
    const char *data() const { return s_->data(); }
    const char *c_str() const { return s_->c_str(); }
    std::string::const_iterator begin() const { return s_->begin(); }
    std::string::const_iterator end() const { return s_->end(); }
    std::string substr(std::size_t pos = 0, std::size_t n = std::string::npos) const {
        return s_->substr(pos, n);
    }
    std::size_t find(std::string_view s, std::size_t pos = 0) const { return s_->find(s, pos); }
    std::size_t find(char c, std::size_t pos = 0) const { return s_->find(c, pos); }
    int compare(std::string_view s) const { return s_->compare(s); }

    friend bool operator==(const TokenKey &a, const TokenKey &b) { return a.s_ == b.s_ || *a.s_ == *b.s_; }
    friend bool operator==(const TokenKey &a, const std::string &b) { return *a.s_ == b; }
    friend bool operator==(const std::string &a, const TokenKey &b) { return a == *b.s_; }
    friend bool operator==(const TokenKey &a, std::string_view b) { return std::string_view(*a.s_) == b; }
    friend bool operator==(std::string_view a, const TokenKey &b) { return a == std::string_view(*b.s_); }
    friend bool operator==(const TokenKey &a, const char *b) { return *a.s_ == b; }
    friend bool operator==(const char *a, const TokenKey &b) { return a == *b.s_; }
    template <typename T> friend bool operator!=(const TokenKey &a, const T &b) { return !(a == b); }
    friend bool operator!=(const std::string &a, const TokenKey &b) { return !(a == b); }
    friend bool operator!=(const char *a, const TokenKey &b) { return !(a == b); }
    friend bool operator<(const TokenKey &a, const TokenKey &b) { return *a.s_ < *b.s_; }
    friend std::string operator+(const TokenKey &a, const std::string &b) { return *a.s_ + b; }
    friend std::string operator+(const std::string &a, const TokenKey &b) { return a + *b.s_; }
    friend std::string operator+(const TokenKey &a, const char *b) { return *a.s_ + b; }
    friend std::string operator+(const char *a, const TokenKey &b) { return a + *b.s_; }

private:
    static const std::string &none() {
        static const std::string nothing;
        return nothing;
    }
    const std::string *s_;
};

// The keys of one text. A one-byte key (a mark, a letter) comes from a
// table shared by all texts; others are kept here once each.
class TokenKeys {
public:
    TokenKey intern(std::string key);

private:
    std::unordered_set<std::string> keys_;
};

}  // namespace gramcheck
