# configure_file at build time: cmake -DIN=... -DOUT=... [-DNAME=value...] -P
configure_file("${IN}" "${OUT}" @ONLY)
