// Making a word's other forms: through the lexicon's links from a form to
// its lemmas and from a lemma to its forms, else by the inflection rules.
#include "lexicon_impl.h"
#include "lexicon/lexicon_text.h"

#include <utility>
#include <vector>

namespace gramcheck::lex {

std::string LexiconImpl::inflect(std::string_view word, std::uint32_t wanted) const {
    WordClass wordClass;
    Form form = Form::Plural;
    bool wantsLemma = false;
    switch (wanted) {
    case BASE:
        wordClass = WordClass::Verb;
        wantsLemma = true;
        break;
    case PRES3:
        wordClass = WordClass::Verb;
        form = Form::Pres3;
        break;
    case PAST:
    case PASTPART:
        wordClass = WordClass::Verb;
        form = Form::Past;
        break;
    case PRESPART:
        wordClass = WordClass::Verb;
        form = Form::PresPart;
        break;
    case SING:
        wordClass = WordClass::Noun;
        wantsLemma = true;
        break;
    case PLUR:
        wordClass = WordClass::Noun;
        form = Form::Plural;
        break;
    case COMP:
        wordClass = WordClass::Adj;
        form = Form::Comp;
        break;
    case SUPER:
        wordClass = WordClass::Adj;
        form = Form::Super;
        break;
    default: return {};
    }
    const std::uint32_t classTag = classTagOf(wordClass);
    const std::string key = foldWord(word);
    if (key.empty()) return {};

    // The lemmas of the word in the wanted class: (text, index or -1).
    std::vector<std::pair<std::string, long>> lemmas;
    const long self = find(key);
    if (self >= 0) {
        const FormRecord &r = forms_[self];
        for (std::uint32_t l = r.firstLemmaLink; l < forms_[self + 1].firstLemmaLink; ++l)
            if (lemmaLinks_[l].tags & classTag)
                lemmas.emplace_back(std::string(textOf(lemmaLinks_[l].form)), lemmaLinks_[l].form);
        if (lemmas.empty() && r.firstLemmaLink == forms_[self + 1].firstLemmaLink && (r.tags & classTag))
            lemmas.emplace_back(key, self);  // a lexicon without links
    } else {
        for (const Analysis &a : morphology_.analyse(key)) {
            const long base = find(a.base);
            if (base >= 0 && (forms_[base].tags & classTag)) lemmas.emplace_back(a.base, base);
        }
    }
    if (lemmas.empty() && (self < 0 || (forms_[self].tags & UNKNOWN))) lemmas.emplace_back(key, -1);

    for (const auto &[lemma, index] : lemmas) {
        if (wantsLemma) return lemma;
        if (index >= 0) {
            // The lemma itself may be the wanted form ("run" is its own participle).
            for (std::uint32_t l = forms_[index].firstLemmaLink; l < forms_[index + 1].firstLemmaLink; ++l) {
                const LinkRecord &link = lemmaLinks_[l];
                if (link.form == static_cast<std::uint32_t>(index) && (link.tags & wanted) &&
                    (link.tags & classTag))
                    return lemma;
            }
            for (std::uint32_t l = forms_[index].firstParadigmLink; l < forms_[index + 1].firstParadigmLink;
                 ++l) {
                const LinkRecord &link = paradigmLinks_[l];
                if ((link.tags & wanted) && (link.tags & classTag)) return std::string(textOf(link.form));
            }
            // In the full lexicon every -er form is listed: an adjective
            // without one takes "more".
            if (wordClass == WordClass::Adj && hasLinks_) continue;
        }
        const bool finalStress =
            index >= 0 ? (forms_[index].flags & kFormFinalStress) != 0 : lettersByRule(lemma) == 1;
        std::string made = morphology_.inflect(lemma, wordClass, form, finalStress);
        if (!made.empty()) return made;
    }
    return {};
}

}  // namespace gramcheck::lex
