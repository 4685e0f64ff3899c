# What the program shows, as a person at 96 dpi measures and reads it: the one place these facts
# are written. The build writes them out for C++ (expected/Program.h, and the code page 949
# bytes of the texts in expected/Cp949Texts.h) and for Python (program_facts.py); the tour, the
# benchmarks and every test read them from there. Texts are UTF-8, and hold no quote, backslash
# or line break: a box's lines are a list.

set(fact_main_title "Delphi에서 C++로 구현한 클래스를 사용하는 방법 예제.")
# The main window's outer rectangle, x y width height: its frame under a window manager, the
# client window itself without one.
set(fact_main_window_area 210 111 614 192)
set(fact_main_window_picture window.png) # its screenshot's file

# The three lines of a report box, each a label and a number, with an empty line between them.
set(fact_report_labels
    "C++클래스로 계산한 결과: "
    "이건 C++ String 문자열입니당 : "
    "이건 value 멤버 변수값: ")

# Each button, in tab order: its rectangle in the main window's client area, its caption, and the
# box a click opens (its title, its report's three numbers, the file its screenshot is saved as).
set(fact_buttons Button1 Button2)

set(fact_Button1_area 40 40 465 25)
set(fact_Button1_caption "C++에서 구현하고 생성한 클래스를 델파이에서 사용하는 예제 : 눌러 보세용.")
set(fact_Button1_box_title "알림")
set(fact_Button1_report 3 300 600)
set(fact_Button1_box_picture box-button1.png)

set(fact_Button2_area 40 88 465 25)
# Two spaces, as the layout has them.
set(fact_Button2_caption "이건 C++로 구현된 클래스를  델파이 유닛에서 생성 사용.")
set(fact_Button2_box_title "알음")
set(fact_Button2_report 5 500 1000)
set(fact_Button2_box_picture box-button2.png)
