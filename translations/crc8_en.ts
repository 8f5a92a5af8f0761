<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source> Version 1.3</source>
        <translation> Version 1.3</translation>
    </message>
    <message>
        <source>for 9x/Me/NT/2K/XP/2003</source>
        <translation>for 9x/Me/NT/2K/XP/2003</translation>
    </message>
</context>
<context>
    <name>TCForm</name>
    <message>
        <source>Minimized</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Minimized/Normal</source>
        <translation>Roll up/down</translation>
    </message>
    <message>
        <source>OnTop/Normal</source>
        <translation>Stay on top/normal</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>CRC的检错能力：</source>
        <translation>CRC detects:</translation>
    </message>
    <message>
        <source>1.所有单个错、双位错和奇数位错；</source>
        <translation>1.all 1-bit, 2-bit, odd-count errors;</translation>
    </message>
    <message>
        <source>2.所有小于或等于校验位长的突发错；</source>
        <translation>2.all bursts up to 8 bits long;</translation>
    </message>
    <message>
        <source>3.99.218%的大于校验位长的突发错。</source>
        <translation>3.99.218% of bursts over 8 bits.</translation>
    </message>
    <message>
        <source>CRC编码－数字信道仿真－数据链路层－计算机网络－Velbrook</source>
        <translation>CRC coding - digital channel simulation - data link layer - computer networks - Velbrook</translation>
    </message>
    <message>
        <source>CRC-8编码计算－参考代码</source>
        <translation>CRC-8 calculation - reference code</translation>
    </message>
    <message>
        <source>生成多项式</source>
        <translation>Generator polynomial</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Your own generator: tick its terms</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>发送端</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Data+CRC</source>
        <translation>Data+CRC</translation>
    </message>
    <message>
        <source>Data(String)</source>
        <translation>Data(String)</translation>
    </message>
    <message>
        <source>Data(字符串)</source>
        <translation>Data as text</translation>
    </message>
    <message>
        <source>Data+CRC(hex)</source>
        <translation>Data+CRC(hex)</translation>
    </message>
    <message>
        <source>Data+CRC(16进制)</source>
        <translation>Data+CRC in hexadecimal</translation>
    </message>
    <message>
        <source>编码</source>
        <translation>Encode</translation>
    </message>
    <message>
        <source>变换数据</source>
        <translation>New random data</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>CRC编码示例－编码过程</source>
        <translation>CRC example - encoding</translation>
    </message>
    <message>
        <source>连续发送</source>
        <translation>Nonstop</translation>
    </message>
    <message>
        <source>定时变换数据</source>
        <translation>Change every</translation>
    </message>
    <message>
        <source>要发送的数据</source>
        <translation>Data to send</translation>
    </message>
    <message>
        <source>待发送的信息码</source>
        <translation>Frame to send</translation>
    </message>
    <message>
        <source>信道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>传送中的信息码</source>
        <translation>Frame in transit</translation>
    </message>
    <message>
        <source>发送的信息码</source>
        <translation>Frame as sent</translation>
    </message>
    <message>
        <source>差错(bit)</source>
        <translation>Bit errors</translation>
    </message>
    <message>
        <source>无</source>
        <translation>0</translation>
    </message>
    <message>
        <source>随机差错</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>突发差错</source>
        <translation>Burst</translation>
    </message>
    <message>
        <source>接收端</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>解码</source>
        <translation>Decode</translation>
    </message>
    <message>
        <source>CRC编码示例－解码/校验过程</source>
        <translation>CRC example - decoding/check</translation>
    </message>
    <message>
        <source>清除记录</source>
        <translation>Clear the log</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy the log</translation>
    </message>
    <message>
        <source>保存测试界面</source>
        <translation>Save a picture of the window</translation>
    </message>
    <message>
        <source>收到的数据</source>
        <translation>Data received</translation>
    </message>
    <message>
        <source>已收到的信息码</source>
        <translation>Frame received</translation>
    </message>
    <message>
        <source>Author:Tavrel</source>
        <translation>Author:Tavrel</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>for 9X/Me/NT/2K/XP/2003</source>
        <translation>for 9X/Me/NT/2K/XP/2003</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>All (*)</source>
        <translation>All (*)</translation>
    </message>
    <message>
        <source>CRC-8, Cyclic Redundancy Check Polynomials Tutorial by Tavrel</source>
        <translation>CRC-8, Cyclic Redundancy Check Polynomials Tutorial by Tavrel</translation>
    </message>
    <message>
        <source>左数第%1位产生差错</source>
        <translation>bit %1 from the left damaged</translation>
    </message>
    <message>
        <source>%1(累计)</source>
        <translation>%1 sent</translation>
    </message>
    <message>
        <source>Cannot read the screen</source>
        <translation>Cannot read the screen</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Cannot create file %1</translation>
    </message>
    <message>
        <source>ok!</source>
        <translation>ok!</translation>
    </message>
    <message>
        <source>error!</source>
        <translation>error!</translation>
    </message>
    <message>
        <source>:/pictures/banner.png</source>
        <extracomment>a picture with Chinese lettering: the file of the translated picture</extracomment>
        <translation>:/pictures/banner_en.png</translation>
    </message>
    <message>
        <source>:/pictures/send.png</source>
        <extracomment>a picture with Chinese lettering: the file of the translated picture</extracomment>
        <translation>:/pictures/send_en.png</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>CRC编码示例－编码过程</source>
        <translation>CRC example - encoding</translation>
    </message>
    <message>
        <source>生成多项式CRC-8=107H</source>
        <translation>Generator CRC-8=107H</translation>
    </message>
    <message>
        <source>数据=&quot;12&quot;=3132H</source>
        <translation>Data=&quot;12&quot;=3132H</translation>
    </message>
    <message>
        <source>CRC校验码=72H</source>
        <translation>CRC code=72H</translation>
    </message>
    <message>
        <source>发送码＝数据＋CRC校验码＝313272H</source>
        <translation>Sent = data + CRC code = 313272H</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>CRC编码示例－解码/校验过程</source>
        <translation>CRC example - decoding/check</translation>
    </message>
    <message>
        <source>生成多项式CRC-8=107H</source>
        <translation>Generator CRC-8=107H</translation>
    </message>
    <message>
        <source>去掉CRC校验码72H，</source>
        <translation>Remove CRC 72H,</translation>
    </message>
    <message>
        <source>CRC校验结果=00H</source>
        <translation>Remainder=00H</translation>
    </message>
    <message>
        <source>接收码＝数据＋CRC校验码＝313272H</source>
        <translation>Received = data + CRC = 313272H</translation>
    </message>
    <message>
        <source>无差错!</source>
        <translation>Intact!</translation>
    </message>
    <message>
        <source>（若不为00H，表示有差错!）</source>
        <translation>(not 00H means an error!)</translation>
    </message>
    <message>
        <source>获得数据＝3132H＝&quot;12&quot;</source>
        <translation>data = 3132H = &quot;12&quot;</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>CRC-8 Coding</source>
        <translation>CRC-8 Coding</translation>
    </message>
    <message>
        <source>CRC-8编码计算－参考代码</source>
        <translation>CRC-8 calculation - reference code</translation>
    </message>
</context>
<context>
    <name>crc8</name>
    <message>
        <source>漏检率: 未计数</source>
        <translation>Missed: n/a</translation>
    </message>
    <message>
        <source>漏检率: %1%</source>
        <translation>Missed: %1%</translation>
    </message>
    <message>
        <source>测试界面</source>
        <translation>snapshot</translation>
    </message>
</context>
</TS>
