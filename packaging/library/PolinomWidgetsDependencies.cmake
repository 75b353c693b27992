# What Polinom::Widgets needs: Polinom::Qt, loaded just before it.
set(_polinom_dependencies_found ${Polinom_Qt_FOUND})
set(_polinom_missing "the component Qt")
