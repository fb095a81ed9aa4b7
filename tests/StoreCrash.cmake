# The runner dies between a purchase's grant and its completion; the next
# start on the same data directory completes it without paying again.
set(dir "${WORK}/store-crash")
file(REMOVE_RECURSE "${dir}")
file(WRITE "${dir}/crash.txt" "step 0.02\nstore crash-after-grant\ncall PuechaseDollares.BuyConsumable 2\nstep 0.02 3\n")
file(WRITE "${dir}/after.txt" "store pending\nstep 0.02 3\nstore pending\nstate\n")
execute_process(COMMAND "${RUNNER}" --data-dir "${dir}" INPUT_FILE "${dir}/crash.txt"
                RESULT_VARIABLE crashed OUTPUT_QUIET ERROR_QUIET)
if(crashed EQUAL 0)
  message(FATAL_ERROR "the runner did not end at the grant")
endif()
execute_process(COMMAND "${RUNNER}" --data-dir "${dir}" INPUT_FILE "${dir}/after.txt"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
string(REGEX MATCHALL "tx-[0-9]+ emeralds_purchase3" pending "${out}")
list(LENGTH pending n)
if(NOT rc EQUAL 0 OR NOT n EQUAL 1 OR NOT out MATCHES "\nTotalEmeralds=170\n")
  message(FATAL_ERROR "after the restart (exit ${rc}):\n${out}")
endif()
file(REMOVE_RECURSE "${dir}")
