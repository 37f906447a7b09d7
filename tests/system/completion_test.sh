#!/usr/bin/env bash
# The installed bash completion of tunebarrow-cli, driven as bash drives it:
# commands, options per command and option values.
set -euo pipefail
bin_dir=${1:?usage: completion_test.sh BIN-FOLDER COMPLETION-FILE}
completion=${2:?usage: completion_test.sh BIN-FOLDER COMPLETION-FILE}
source /usr/share/bash-completion/bash_completion
source "$completion"
PATH=$bin_dir:$PATH
# compopt works only inside a completion bash runs itself.
compopt() { :; }

failures=0
expect() {
  local wanted=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _tunebarrow_cli tunebarrow-cli
  local got=" ${COMPREPLY[*]} "
  if [[ $got != *" $wanted "* ]]; then
    echo "completing [$*]: wanted '$wanted', got '${COMPREPLY[*]}'" >&2
    failures=$((failures + 1))
  fi
}

expect search tunebarrow-cli se
expect export-playlist tunebarrow-cli export-p
expect --version tunebarrow-cli --v
expect --columns tunebarrow-cli search --col
expect --regex tunebarrow-cli search list.qbl --re
expect --only-new tunebarrow-cli scan --only
expect --raw tunebarrow-cli info --r
expect utf16le tunebarrow-cli sort --encoding utf16
expect de tunebarrow-cli total --lang d
expect album tunebarrow-cli sort --column al
expect artist,title tunebarrow-cli search --columns artist,ti
expect mp3,flac tunebarrow-cli scan --types mp3,fl
expect xspf tunebarrow-cli export-playlist --format x
exit $((failures > 0))
