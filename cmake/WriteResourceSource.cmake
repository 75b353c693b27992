# Writes OUTPUT, a C++ source that registers INPUT's text as the resource NAME.
file(READ ${INPUT} text)
string(FIND "${text}" ")polinom_resource\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw-string delimiter")
endif()
file(WRITE ${OUTPUT} "#include \"platform/Resources.h\"\n\nnamespace {\nconst polinom::TResourceRegistration registration(\"${NAME}\", R\"polinom_resource(${text})polinom_resource\");\n}  // namespace\n")
