object Form1: TForm1
  Left = 210
  Top = 111
  Width = 614
  Height = 192
  Caption = 'Delphi'#50640#49436' C++'#47196' '#44396#54788#54620' '#53364#47000#49828#47484' '#49324#50857#54616#45716' '#48169#48277' '#50696#51228'.'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = #44404#47548
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 12
  object Button1: TButton
    Left = 40
    Top = 40
    Width = 465
    Height = 25
    Caption = 'C++'#50640#49436' '#44396#54788#54616#44256' '#49373#49457#54620' '#53364#47000#49828#47484' '#45944#54028#51060#50640#49436' '#49324#50857#54616#45716' '#50696#51228' : '#45580#47084' '#48372#49464#50857'.'
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 40
    Top = 88
    Width = 465
    Height = 25
    Caption = #51060#44148' C++'#47196' '#44396#54788#46108' '#53364#47000#49828#47484'  '#45944#54028#51060' '#50976#45787#50640#49436' '#49373#49457' '#49324#50857'.'
    TabOrder = 1
    OnClick = Button2Click
  end
end
