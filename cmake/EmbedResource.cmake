# Run as a script: writes OUTPUT, a C++ source that registers the bytes of
# SOURCE as the resource NAME.
file(READ "${SOURCE}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE "${OUTPUT}"
"// Generated from ${SOURCE}; edit that file instead.\n"
"#include \"forms/backend/EmbeddedResources.h\"\n"
"namespace {\n"
"const char bytes[${size} + 1] = {${bytes} 0};\n"
"const forms::backend::ResourceRegistration registration(\"${NAME}\", std::string_view(bytes, ${size}));\n"
"}\n")
