# The pronouncing dictionary the lexicon takes its syllable counts from (npm
# package cmu-pronouncing-dictionary, which tools/install-deps.sh fetches).
# Without it the counts come from the morphology's rules alone and are wrong
# on about one word in ten, and the essay analyzer grades by them: so a
# missing dictionary stops the configure, unless the build is asked for
# without it (GRAMCHECK_WITHOUT_PRONOUNCING_DICTIONARY=ON).
#
# Sets GRAMCHECK_CMU_ARGS (the generator's arguments for the dictionary) and
# GRAMCHECK_CMU_DEPENDS (the file the lexicon is rebuilt from).
#
# Runs alone as a script too, which is how it is tested:
#   cmake -DGRAMCHECK_CMU_DICT=FILE [-DGRAMCHECK_WITHOUT_PRONOUNCING_DICTIONARY=ON]
#         -P gramcheck/lexicon/PronouncingDictionary.cmake
set(GRAMCHECK_CMU_DICT
  ${CMAKE_CURRENT_LIST_DIR}/.npm/node_modules/cmu-pronouncing-dictionary/index.js
  CACHE FILEPATH "The pronouncing dictionary (npm package cmu-pronouncing-dictionary)")
option(GRAMCHECK_WITHOUT_PRONOUNCING_DICTIONARY
  "Build the lexicon without the pronouncing dictionary: syllable counts from rules alone, wrong on about one word in ten"
  OFF)

if(EXISTS "${GRAMCHECK_CMU_DICT}")
  set(GRAMCHECK_CMU_ARGS --cmu ${GRAMCHECK_CMU_DICT})
  set(GRAMCHECK_CMU_DEPENDS ${GRAMCHECK_CMU_DICT})
elseif(GRAMCHECK_WITHOUT_PRONOUNCING_DICTIONARY)
  message(WARNING "gramcheck: building without the pronouncing dictionary, as "
                  "GRAMCHECK_WITHOUT_PRONOUNCING_DICTIONARY asks: syllable counts come from "
                  "the rules alone and are wrong on about one word in ten, so the essay "
                  "analyzer's grades differ")
  set(GRAMCHECK_CMU_ARGS)
  set(GRAMCHECK_CMU_DEPENDS)
else()
  message(FATAL_ERROR "gramcheck: no pronouncing dictionary at ${GRAMCHECK_CMU_DICT}.\n"
                      "Run tools/install-deps.sh to fetch it, or point GRAMCHECK_CMU_DICT at it.\n"
                      "To build without it (wrong syllable counts on about one word in ten), "
                      "configure with -DGRAMCHECK_WITHOUT_PRONOUNCING_DICTIONARY=ON.")
endif()
