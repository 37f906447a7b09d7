# Writes the COMMANDS section of tunebarrow-cli's manual from each command's
# own --help, for help2man's --include. Run as: cmake -DCLI=... -DOUT=... -P
execute_process(COMMAND "${CLI}" --help OUTPUT_VARIABLE overview RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${CLI} --help failed")
endif()
string(REGEX MATCH "Commands:\n.*" listing "${overview}")
string(REGEX MATCHALL "\n  [a-z][a-z-]*" command_lines "${listing}")

set(section "[COMMANDS]\n")
foreach(line IN LISTS command_lines)
  string(STRIP "${line}" command)
  execute_process(COMMAND "${CLI}" ${command} --help OUTPUT_VARIABLE help RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${CLI} ${command} --help failed")
  endif()
  # roff: a backslash is written \e, a line may not begin with a control
  # character, and a hyphen that stands for a minus is \-.
  string(REPLACE "\\" "\\e" help "${help}")
  string(REPLACE "-" "\\-" help "${help}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
  string(APPEND section ".SS ${command}\n.nf\n${help}.fi\n")
endforeach()
file(WRITE "${OUT}" "${section}")
