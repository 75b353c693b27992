# option_names: the option names (-d, --delimiter, --) of option list lines on standard input,
# one to a line, sorted. An option line is one that starts, after its indent, with "-"; its
# names are in its first column, which ends at two blanks (polinom-cli --help) or is the whole
# line (the manual's list rendered as text).
option_names() {
    sed -n 's/^ *\(-[^ ].*\)$/\1/p' |
        sed 's/  .*//' |
        grep -oE '(^|[ ,])(--?[A-Za-z][A-Za-z-]*|--)' |
        sed 's/^[ ,]//' |
        LC_ALL=C sort -u
}
