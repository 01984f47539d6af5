// The real engine under the contract test: its rules find kFindings.
#include "engine_contract.h"
#include "test_lexicon.h"

namespace contract {

SessionHandle openSession() { return gramcheck::testing::openTestSession(kRealEngineRules); }

int16_t setText(SessionHandle h) { return GramCheck_SetText(h, kText); }

}  // namespace contract
