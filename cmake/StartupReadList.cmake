# Run by the build (cmake -DGAME=... -DOUT=... -DSCRATCH=... -P): one short start of the game
# without a window, at the window's size, so a player's very first start can
# ask the disk for the files it is about to read. A failed run leaves no list,
# and the game then reads as it goes; the build never fails for it.
set(scratch "${SCRATCH}")
file(REMOVE_RECURSE "${scratch}")
execute_process(
  COMMAND "${GAME}" --headless --size 540x960 --frames 41 --screenshot "40:${scratch}/frame.png"
          --data-dir "${scratch}" --log-level none
  RESULT_VARIABLE failed TIMEOUT 60 OUTPUT_QUIET ERROR_QUIET)
if(NOT failed AND EXISTS "${scratch}/startup-files.list")
  file(COPY_FILE "${scratch}/startup-files.list" "${OUT}")
else()
  message(STATUS "No start-up read list: the first start of the game reads its files as it goes")
endif()
file(REMOVE_RECURSE "${scratch}")
