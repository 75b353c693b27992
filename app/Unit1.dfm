object Form1: TForm1
  Left = 192
  Top = 114
  Width = 870
  Height = 640
  Caption = 'Form1'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object Polinom1: TPolinom
    Left = 56
    Top = 192
    Width = 340
    Height = 105
    Delimiter = ','
    Polinoms = (
      '1,2,3'
      '4,5,6')
  end
end
