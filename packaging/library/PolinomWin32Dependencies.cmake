# Polinom::Win32 needs only the Windows API's own libraries, which come with every toolchain.
set(_polinom_dependencies_found TRUE)
set(_polinom_missing "")
