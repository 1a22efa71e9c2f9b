# Fails when the translation file misses a text the game has, or keeps one it no
# longer has: lupdate brings a copy up to date, and the copy must have no
# unfinished, obsolete or vanished entry. The file in the source tree is left as it is.
file(COPY_FILE ${TS_FILE} ${WORK_DIR}/checked.ts)
execute_process(
    COMMAND ${LUPDATE} -I ${SOURCE_DIR} ${OPTIONS} ${SOURCE_DIR}/model ${SOURCE_DIR}/play ${SOURCE_DIR}/ui
            -ts ${WORK_DIR}/checked.ts
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
endif()
file(READ ${WORK_DIR}/checked.ts checked)
string(REGEX MATCHALL "<source>[^<]*(<byte[^>]*>[^<]*)*</source>[ \n]*<translation type=\"(unfinished|obsolete|vanished)\"" bad "${checked}")
if(bad)
    string(REPLACE ";" "\n" bad "${bad}")
    message(FATAL_ERROR "texts without an English translation, or no longer in the game:\n${bad}")
endif()
