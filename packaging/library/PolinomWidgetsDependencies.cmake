# What Polinom::Widgets needs: Polinom::Qt, loaded just before it (and asked for with it when
# Widgets is required).
set(_polinom_dependencies_found ${Polinom_Qt_FOUND})
