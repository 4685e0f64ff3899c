# Warnings are errors on the project's own code; third-party headers come in
# through imported targets and so stay out of it as system includes.
function(classdemo_own_code target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
        -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast -Werror)
endfunction()

# The program's narrow string literals are written in UTF-8 so that a reader
# sees the Korean text, and are stored in the binary as code page 949 bytes,
# which is what the message box is handed.
function(classdemo_cp949_literals target)
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP949)
endfunction()
