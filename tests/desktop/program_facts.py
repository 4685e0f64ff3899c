"""What the program shows, as the desktop tests look for it."""

# The name the desktop knows the program by: its desktop entry, icon and metadata.
APP_ID = "org.example.classdemo"

MAIN_TITLE = "Delphi에서 C++로 구현한 클래스를 사용하는 방법 예제."

# The main window's outer rectangle at 96 dpi: x, y, width, height.
MAIN_WINDOW_AREA = (210, 111, 614, 192)


def report(small_sum, text_sum, value):
    return (f"C++클래스로 계산한 결과: {small_sum}\n\n"
            f"이건 C++ String 문자열입니당 : {text_sum}\n\n"
            f"이건 value 멤버 변수값: {value}")


class Button:
    def __init__(self, name, caption, area, box_title, box_text):
        self.name, self.caption, self.area = name, caption, area
        self.box_title, self.box_text = box_title, box_text


BUTTON1 = Button("Button1", "C++에서 구현하고 생성한 클래스를 델파이에서 사용하는 예제 : 눌러 보세용.",
                 (40, 40, 465, 25), "알림", report(3, 300, 600))
BUTTON2 = Button("Button2", "이건 C++로 구현된 클래스를  델파이 유닛에서 생성 사용.",
                 (40, 88, 465, 25), "알음", report(5, 500, 1000))
BUTTONS = (BUTTON1, BUTTON2)
