/*
 * Writes a sorted list of word forms as a binary lexicon file, and provides the checksum that
 * guards its body. writeLexiconFile builds a form table with one extra end record, two link tables
 * and a string pool. It joins them into one body, checksums that body into the header, and writes
 * header plus body to a temporary file. That file replaces the target only when every write, the
 * close and the rename succeed.
 */
#include "lexicon/lexicon_file.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace gramcheck::lex {

// Works through 32-byte blocks as four 8-byte words, one per lane, then folds the size, the four
// lanes and the fewer than 32 leftover bytes into one value; memcpy reads the words in host byte
// order with no alignment needs.
std::uint64_t contentChecksum(const char *data, std::size_t size) {
    // Four independent lanes of 8-byte words keep the multiplier busy; the
    // tail goes in byte by byte.
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    std::uint64_t lane[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                             0x082EFA98EC4E6C89ull};
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        for (int k = 0; k < 4; ++k) {
            std::uint64_t word;
            std::memcpy(&word, data + i + 8 * k, 8);
            lane[k] = (lane[k] ^ word) * kMul;
            lane[k] ^= lane[k] >> 29;
        }
    }
    // The body length is mixed in first, before the lanes and the tail bytes.
    std::uint64_t h = size;
    for (int k = 0; k < 4; ++k) h = (h ^ lane[k]) * kMul;
    for (; i < size; ++i) h = (h ^ static_cast<unsigned char>(data[i])) * kMul;
    return h ^ (h >> 31);
}

bool writeLexiconFile(const std::string &path, const std::vector<FormEntry> &entries, bool withLinks,
                      std::string *error) {
    auto fail = [&](const std::string &reason) {
        if (error) *error = path + ": " + reason;
        return false;
    };
    std::vector<FormRecord> forms;
    std::vector<LinkRecord> lemmaLinks, paradigmLinks;
    std::string pool;
    // Room for one record per entry plus the end record added after the loop.
    forms.reserve(entries.size() + 1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FormEntry &e = entries[i];
        if (e.text.empty() || e.text.size() > kMaxWordLength) return fail("bad form length: " + e.text);
        // Order must be strictly increasing, so a duplicate form is refused just like an unsorted
        // one.
        if (i > 0 && !(entries[i - 1].text < e.text)) return fail("forms not sorted at " + e.text);
        FormRecord r{};
        // Offsets into the pool and the link tables are taken before this form adds to them; a
        // form's text and links run up to the offsets in the next record, which is why an end
        // record follows the last form.
        r.text = static_cast<std::uint32_t>(pool.size());
        r.tags = e.tags;
        r.firstLemmaLink = static_cast<std::uint32_t>(lemmaLinks.size());
        r.firstParadigmLink = static_cast<std::uint32_t>(paradigmLinks.size());
        r.length = static_cast<std::uint8_t>(e.text.size());
        // Clamped to fit one byte: -1 is stored as 0 and 300 as 255.
        r.syllables = static_cast<std::uint8_t>(e.syllables < 0 ? 0 : e.syllables > 255 ? 255 : e.syllables);
        r.flags = e.flags;
        pool += e.text;
        // Without links both tables stay empty and every first-link field stays 0.
        if (withLinks) {
            for (const LinkRecord &l : e.lemmas) lemmaLinks.push_back(l);
            for (const LinkRecord &l : e.paradigm) paradigmLinks.push_back(l);
        }
        forms.push_back(r);
    }
    // End record: its offsets are the final pool and table sizes, closing the last real form's
    // spans; formCount does not include it.
    FormRecord sentinel{};
    sentinel.text = static_cast<std::uint32_t>(pool.size());
    sentinel.firstLemmaLink = static_cast<std::uint32_t>(lemmaLinks.size());
    sentinel.firstParadigmLink = static_cast<std::uint32_t>(paradigmLinks.size());
    forms.push_back(sentinel);

    FileHeader h{};
    std::memcpy(h.magic, kLexiconMagic, sizeof h.magic);
    h.version = kLexiconVersion;
    h.headerSize = sizeof(FileHeader);
    // Bit 0 records whether the link tables were written.
    h.flags = withLinks ? 1 : 0;
    h.formCount = static_cast<std::uint32_t>(entries.size());
    h.lemmaLinkCount = static_cast<std::uint32_t>(lemmaLinks.size());
    h.paradigmLinkCount = static_cast<std::uint32_t>(paradigmLinks.size());
    h.stringBytes = static_cast<std::uint32_t>(pool.size());

    std::string body;
    body.reserve(forms.size() * sizeof(FormRecord) +
                 (lemmaLinks.size() + paradigmLinks.size()) * sizeof(LinkRecord) + pool.size());
    // Body order: all form records including the end record, lemma links, paradigm links, then the
    // text pool. Records are copied as raw bytes in host layout.
    body.append(reinterpret_cast<const char *>(forms.data()), forms.size() * sizeof(FormRecord));
    if (!lemmaLinks.empty())
        body.append(reinterpret_cast<const char *>(lemmaLinks.data()),
                    lemmaLinks.size() * sizeof(LinkRecord));
    if (!paradigmLinks.empty())
        body.append(reinterpret_cast<const char *>(paradigmLinks.data()),
                    paradigmLinks.size() * sizeof(LinkRecord));
    body += pool;
    // Only the body is checksummed; the header keeps the 64-bit sum as two 32-bit halves.
    const std::uint64_t checksum = contentChecksum(body.data(), body.size());
    h.checksumLow = static_cast<std::uint32_t>(checksum);
    h.checksumHigh = static_cast<std::uint32_t>(checksum >> 32);

    const std::string temp = path + ".tmp";
    // Written beside the target under a ".tmp" name, so path is replaced only by a fully written
    // file.
    std::unique_ptr<FILE, int (*)(FILE *)> f(std::fopen(temp.c_str(), "wb"), std::fclose);
    if (!f) return fail("cannot write");
    // A count of zero counts as success, because fwrite reports 0 items for it.
    auto put = [&](const void *data, std::size_t size, std::size_t count) {
        return count == 0 || std::fwrite(data, size, count, f.get()) == count;
    };
    bool ok = put(&h, sizeof h, 1) && put(body.data(), 1, body.size());
    // release passes the FILE straight to fclose so that its result can be checked; a failed close
    // fails the write too, since buffered bytes may not have reached the file.
    ok = std::fclose(f.release()) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        // The temporary file is removed on any failure, and path is left as it was.
        std::remove(temp.c_str());
        return fail("write failed");
    }
    return true;
}

}  // namespace gramcheck::lex
