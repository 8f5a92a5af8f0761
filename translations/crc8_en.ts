<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CompareCharts</name>
    <message>
        <source>随机差错 1–12 位中最坏</source>
        <translation>worst of random errors, 1–12 bits</translation>
    </message>
    <message>
        <source>突发差错 3–12 位中最坏</source>
        <translation>worst of bursts, 3–12 bits</translation>
    </message>
    <message>
        <source>随机差错 %1 位</source>
        <translation>%1-bit random errors</translation>
    </message>
    <message>
        <source>突发差错 %1 位</source>
        <translation>%1-bit burst errors</translation>
    </message>
    <message>
        <source>漏检概率：%1</source>
        <translation>Miss probability: %1</translation>
    </message>
    <message>
        <source>数据字节数</source>
        <translation>Data bytes</translation>
    </message>
    <message>
        <source>漏检概率</source>
        <translation>Miss probability</translation>
    </message>
    <message>
        <source>0：这些长度下从不漏检</source>
        <translation>0: never missed at these lengths</translation>
    </message>
    <message>
        <source>汉明距离（每个少于 d 位的差错都能检出）</source>
        <translation>Hamming distance (every error of fewer than d bits is caught)</translation>
    </message>
</context>
<context>
    <name>ComparePage</name>
    <message>
        <source>生成多项式对比</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <source>比较：</source>
        <translation>Compare:</translation>
    </message>
    <message>
        <source>差错模型：</source>
        <translation>Error model:</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>随长度的变化</source>
        <translation>Over the length</translation>
    </message>
    <message>
        <source>当前长度下的对比</source>
        <translation>At this length</translation>
    </message>
    <message>
        <source>最佳生成多项式</source>
        <translation>Best generators</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>“%1”不是 100H 到 1FFH 之间的生成多项式，未加入比较。</source>
        <translation>“%1” is not a generator word from 100H to 1FFH; not compared.</translation>
    </message>
    <message>
        <source>正在计算…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>主窗口的数据为空：输入数据后，这里按它的长度比较。</source>
        <translation>The main window has no data: type some, and the words are compared at its length here.</translation>
    </message>
    <message>
        <source>主窗口的数据长度：%1 字节（帧长 %2 位）。每行最好的值以绿底粗体标出；把鼠标停在概率上可看到精确分数。</source>
        <translation>The main window's data: %1 bytes (a frame of %2 bits). The best value of each row is bold on green; rest the mouse on a probability for its exact fraction.</translation>
    </message>
    <message>
        <source>汉明距离</source>
        <translation>Hamming distance</translation>
    </message>
    <message>
        <source>周期</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>x+1 整除</source>
        <translation>x+1 divides it</translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>主窗口的数据为空：输入数据后，这里按它的长度给 256 个生成多项式排名。</source>
        <translation>The main window has no data: type some, and all 256 words are ranked for its length here.</translation>
    </message>
    <message>
        <source>%1 个数据字节（帧长 %2 位），%3：256 个生成多项式先按此长度的汉明距离排（高者在前），再按精确漏检概率排（低者在前）；完全相同的名次相同。黄底的是 107H、131H 和所比较的生成多项式。</source>
        <translation>%1 data bytes (a frame of %2 bits), %3: all 256 words ranked by the Hamming distance at this length (higher first), then by the exact miss probability (lower first); exact ties share a rank. 107H, 131H and the compared words are on yellow.</translation>
    </message>
    <message>
        <source>共有 %1 个并列第 1 名。</source>
        <translation>%1 words share rank 1.</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>生成多项式</source>
        <translation>Generator</translation>
    </message>
    <message>
        <source>漏检概率</source>
        <translation>Miss probability</translation>
    </message>
    <message>
        <source>精确分数</source>
        <translation>Exact fraction</translation>
    </message>
    <message>
        <source>导出比较结果</source>
        <translation>Export the comparison</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>SVG 图片 (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
</context>
<context>
    <name>ExpectedPage</name>
    <message>
        <source>期望与观测</source>
        <translation>Expected and observed</translation>
    </message>
    <message>
        <source>精确漏检概率</source>
        <translation>Exact miss probability</translation>
    </message>
    <message>
        <source>连续发送的观测值</source>
        <translation>Observed while sending</translation>
    </message>
    <message>
        <source>漏检：信道损坏了帧，接收端的余数却为 0，把帧当作正确的收下。精确值由生成多项式、数据长度和主窗口按下的差错设置算出，它不靠抽样；观测值只计入与当前设置相同的损坏帧的发送（“连续发送”或“发送”），每种设置分开计数。95 % 区间为 Wilson 区间。</source>
        <translation>A miss: the channel damaged the frame, yet the receiver&apos;s remainder is 0, so it accepts the frame as correct. The exact value follows from the generator polynomial, the data length and the error setting pressed in the main window; it takes no sampling. The observed value counts only sends of damaged frames with the current setting (“Nonstop” or “Send”), each setting on its own. The 95 % interval is a Wilson interval.</translation>
    </message>
    <message>
        <source>重新计数</source>
        <translation>Reset counts</translation>
    </message>
    <message>
        <source>把所有设置的发送次数和漏检次数清零</source>
        <translation>Set the sends and misses of every setting back to zero</translation>
    </message>
    <message>
        <source>无差错</source>
        <translation>no errors</translation>
    </message>
    <message>
        <source>随机差错 %1 位</source>
        <translation>%1-bit random errors</translation>
    </message>
    <message>
        <source>突发差错 %1 位</source>
        <translation>%1-bit burst errors</translation>
    </message>
    <message>
        <source>当前设置：生成多项式 %1，%2 个数据字节（帧长 %3 位），%4</source>
        <translation>Now: generator %1, %2 data bytes (a %3-bit frame), %4</translation>
    </message>
    <message>
        <source>差错设置为“无”：信道不损坏帧，也就没有漏检。</source>
        <translation>Bit errors set to “0”: the channel damages no frame, so nothing is missed.</translation>
    </message>
    <message>
        <source>数据为空：没有帧可发送。</source>
        <translation>No data: there is no frame to send.</translation>
    </message>
    <message>
        <source>数据太长，帧装不下。</source>
        <translation>The data is too long for a frame.</translation>
    </message>
    <message>
        <source>还没有发送</source>
        <translation>Nothing sent yet</translation>
    </message>
    <message>
        <source>用这个设置发送（或连续发送）后在这里计数。</source>
        <translation>Sends with this setting are counted here.</translation>
    </message>
    <message>
        <source>95 % 区间：[%1, %2]</source>
        <translation>95 % interval: [%1, %2]</translation>
    </message>
    <message numerus="yes">
        <source>依据 %n 次损坏帧的发送</source>
        <translation>
            <numerusform>from %n damaged frame sent</numerusform>
            <numerusform>from %n damaged frames sent</numerusform>
        </translation>
    </message>
    <message>
        <source>精确值在观测值的 95 % 区间之内。</source>
        <translation>The exact value lies inside the observed 95 % interval.</translation>
    </message>
    <message>
        <source>精确值在观测值的 95 % 区间之外：发送次数还少，或者设置在发送过程中变过。</source>
        <translation>The exact value lies outside the observed 95 % interval: too few sends yet, or the setting changed while sending.</translation>
    </message>
</context>
<context>
    <name>ExperimentPage</name>
    <message>
        <source>批量实验</source>
        <translation>Batch experiment</translation>
    </message>
    <message>
        <source>每点试验次数</source>
        <translation>Trials</translation>
    </message>
    <message>
        <source>每个差错位数做多少次试验</source>
        <translation>How many trials to run for each number of bit errors</translation>
    </message>
    <message>
        <source>差错类型</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>差错位数</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>用当前的生成多项式和数据长度做批量实验（多线程）</source>
        <translation>Run a batch experiment with the current generator polynomial and data length (on several threads)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>把图表存为 PNG 或 SVG 图片，或把数据存为 CSV 表格</source>
        <translation>Save the chart as a PNG or SVG picture, or the data as a CSV table</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>突发</source>
        <translation>Burst</translation>
    </message>
    <message>
        <source>两者</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>实验用主窗口的设置：生成多项式 %1，%2 个数据字节（帧长 %3 位）</source>
        <translation>From the main window: generator %1, %2 data bytes (a %3-bit frame)</translation>
    </message>
    <message>
        <source>数据为空：先在主窗口输入数据。</source>
        <translation>No data: type some data in the main window first.</translation>
    </message>
    <message>
        <source>突发差错至少 3 位：这个范围里没有可做的实验。</source>
        <translation>A burst error spans at least 3 bits: nothing to run in this range.</translation>
    </message>
    <message>
        <source>正在运行……</source>
        <translation>Running…</translation>
    </message>
    <message>
        <source>正在取消……</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>已取消：图中是取消前完成的 %1 次试验。</source>
        <translation>Cancelled: the chart shows the %1 trials done before that.</translation>
    </message>
    <message>
        <source>完成：%1 次试验。</source>
        <translation>Done: %1 trials.</translation>
    </message>
    <message>
        <source>用时 %1 秒，%2 个线程，种子 %3。</source>
        <translation> Took %1 s on %2 threads, seed %3.</translation>
    </message>
    <message>
        <source>导出实验结果</source>
        <translation>Export the experiment</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>SVG 图片 (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
</context>
<context>
    <name>MissesPage</name>
    <message>
        <source>漏检解释</source>
        <translation>Misses explained</translation>
    </message>
    <message>
        <source>漏检记录（按发生顺序，最新的在最后）：</source>
        <translation>Missed detections, in the order they happened (newest last):</translation>
    </message>
    <message>
        <source>跟随最新记录</source>
        <translation>Follow the newest</translation>
    </message>
    <message>
        <source>勾选时总是解释最新的漏检；在列表中选一条记录则解释那一条</source>
        <translation>Ticked: always explain the newest miss; pick a record in the list to explain that one</translation>
    </message>
    <message>
        <source>还没有漏检。让主窗口带着差错发送（例如连续发送），接收端把损坏的帧当作正确的收下时，这里会解释原因。</source>
        <translation>No missed detection yet. Let the main window send with bit errors (Nonstop, for example); when the receiver accepts a damaged frame as correct, this page explains why.</translation>
    </message>
    <message>
        <source>记录：%1</source>
        <translation>Record: %1</translation>
    </message>
    <message>
        <source>发送的帧  %1</source>
        <translation>Sent      %1</translation>
    </message>
    <message>
        <source>接收的帧  %1</source>
        <translation>Received  %1</translation>
    </message>
    <message>
        <source>差错图样  E = 发送的帧 XOR 接收的帧</source>
        <translation>Error pattern E = sent XOR received</translation>
    </message>
    <message>
        <source>E(x) = Q(x)·G(x) + R(x)：</source>
        <translation>E(x) = Q(x)·G(x) + R(x):</translation>
    </message>
    <message>
        <source>余数为 0：E(x) 是 G(x) 的倍数。</source>
        <translation>The remainder is 0: E(x) is a multiple of G(x).</translation>
    </message>
    <message>
        <source>接收端的余数只取决于 E(x)，所以它与未损坏的帧一样是 0，</source>
        <translation>The receiver&apos;s remainder depends on E(x) only, so it is 0 as if undamaged:</translation>
    </message>
    <message>
        <source>损坏的帧被当作正确的收下了。</source>
        <translation>the damaged frame was accepted as correct.</translation>
    </message>
    <message>
        <source>G(x) 含因子 x：接收端除的是 E(x)·x^8。</source>
        <translation>G(x) has the factor x: the receiver divides E(x)·x^8.</translation>
    </message>
    <message>
        <source>E(x)·x^8 = Q&apos;(x)·G(x) + R&apos;(x)：</source>
        <translation>E(x)·x^8 = Q&apos;(x)·G(x) + R&apos;(x):</translation>
    </message>
    <message>
        <source>余数为 0，所以损坏的帧被当作正确的收下了。</source>
        <translation>The remainder is 0, so the damaged frame was accepted as correct.</translation>
    </message>
</context>
<context>
    <name>OwnFrameSwitch</name>
    <message>
        <source>数据为空：先在主窗口输入数据。</source>
        <translation>No data: type some data in the main window first.</translation>
    </message>
    <message>
        <source>还没有传送中的帧：先在主窗口按“发送”。</source>
        <translation>No frame in transit yet: press “Send” in the main window first.</translation>
    </message>
    <message>
        <source>数据有 %1 个字节。超过 %2 个字节的除法太长，用手算跟不下来；请在主窗口输入不超过 %2 个字节的数据。</source>
        <translation>The data has %1 bytes. Beyond %2 bytes the division is too long to follow by hand; type at most %2 bytes in the main window.</translation>
    </message>
    <message>
        <source>生成多项式 %1，数据 %2 后接 8 个 0；余数 %3 就是 CRC 校验码。</source>
        <translation>Generator %1, data %2 followed by 8 zeros; the remainder %3 is the CRC.</translation>
    </message>
    <message>
        <source>传送中的帧 %1 除以生成多项式 %2；余数 %3：没有查出差错。</source>
        <translation>Frame in transit %1 divided by generator %2 leaves %3: no error found.</translation>
    </message>
    <message>
        <source>传送中的帧 %1 除以生成多项式 %2；余数 %3 不为 00H：有差错。（接收端显示的 %4 是帧乘以 x^8 后的余数，它与 %3 同为 0 或同不为 0。）</source>
        <translation>Frame in transit %1 divided by %2 leaves %3, not 00H: an error. (The receiver shows %4 for frame·x^8; 0 just when %3 is.)</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source>生成多项式</source>
        <translation>Generator polynomial</translation>
    </message>
    <message>
        <source>%1 不是 100H 到 1FFH 之间的生成多项式。</source>
        <translation>%1 is not a generator polynomial from 100H to 1FFH.</translation>
    </message>
    <message>
        <source>生成多项式 %1 = %2</source>
        <translation>Generator polynomial %1 = %2</translation>
    </message>
    <message>
        <source>GF(2) 上的因式分解：%1</source>
        <translation>Factors over GF(2): %1</translation>
    </message>
    <message>
        <source>因式</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>周期</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>本原</source>
        <translation>Primitive</translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>x+1 整除 G(x)：任何奇数个位的差错都能检出。</source>
        <translation>x+1 divides G(x): every error in an odd number of bits is detected.</translation>
    </message>
    <message>
        <source>x+1 不整除 G(x)：有些奇数个位的差错会漏检。</source>
        <translation>x+1 does not divide G(x): some errors in an odd number of bits are missed.</translation>
    </message>
    <message>
        <source>G(x) 只由 x 的幂组成：每个 CRC 都是 00H，每个损坏的帧都会漏检。</source>
        <translation>G(x) is a power of x alone: every CRC is 00H and every damaged frame is missed.</translation>
    </message>
    <message>
        <source>x 整除 G(x)：接收端除的是 E(x)·x^8，所以只有 %1 在检错。</source>
        <translation>x divides G(x): the receiver divides E(x)·x^8, so only %1 detects errors.</translation>
    </message>
    <message>
        <source>周期：无（x 整除 G(x)）。</source>
        <translation>Period: none (x divides G(x)).</translation>
    </message>
    <message>
        <source>周期：%1（使 G(x) 整除 x^e−1 的最小 e）；%2。</source>
        <translation>Period: %1 (the smallest e for which G(x) divides x^e−1); %2.</translation>
    </message>
    <message>
        <source>本原多项式</source>
        <translation>a primitive polynomial</translation>
    </message>
    <message>
        <source>不是本原多项式</source>
        <translation>not a primitive polynomial</translation>
    </message>
    <message>
        <source>校验值（“123456789”的 CRC）：%1</source>
        <translation>Check value (the CRC of “123456789”): %1</translation>
    </message>
    <message>
        <source>目录中没有与它相同的 CRC-8（宽 8 位，初值 0，不反射，不异或输出）。</source>
        <translation>No CRC-8 in the catalogue matches it (width 8, initial value 0, not reflected, no final XOR).</translation>
    </message>
    <message>
        <source>目录名称：%1（宽 8 位，初值 0，不反射，不异或输出）。</source>
        <translation>Catalogue name: %1 (width 8, initial value 0, not reflected, no final XOR).</translation>
    </message>
    <message>
        <source>每个少于 d 位的差错都能检出的最长数据：</source>
        <translation>Longest data for which every error in fewer than d bits is detected:</translation>
    </message>
    <message>
        <source>数据位数</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>数据字节数</source>
        <translation>Data bytes</translation>
    </message>
    <message>
        <source>无</source>
        <translation>0</translation>
    </message>
    <message>
        <source>（任何长度）</source>
        <translation> (any length)</translation>
    </message>
</context>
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
    <message>
        <source>CRC实验室：理论与观测、漏检解释、生成多项式分析、批量实验（Ctrl+L）</source>
        <translation>CRC lab: theory against observation, misses explained, the generator&apos;s profile, batch experiments (Ctrl+L)</translation>
    </message>
    <message>
        <source>记录有 %1 文本，太长，不宜复制到剪贴板。
改为保存到文本文件吗？</source>
        <translation>The log holds %1 of text, too much for the clipboard.
Save it to a text file instead?</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>校验失败记录.txt</source>
        <translation>failed-checks.txt</translation>
    </message>
    <message>
        <source>正在保存校验失败记录……</source>
        <translation>Saving the failed checks…</translation>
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
    <message>
        <source>本帧的除法</source>
        <translation>This frame</translation>
    </message>
    <message>
        <source>勾选：用主窗口当前的数据和生成多项式画编码的除法；不勾选：固定的示例</source>
        <translation>Ticked: the division for the main window&apos;s data and generator; unticked: the fixed example</translation>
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
    <message>
        <source>本帧的除法</source>
        <translation>This frame</translation>
    </message>
    <message>
        <source>勾选：用主窗口传送中的帧和当前的生成多项式画校验的除法；不勾选：固定的示例</source>
        <translation>Ticked: the check of the frame in transit with the current generator; unticked: the fixed example</translation>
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
    <name>TFormLab</name>
    <message>
        <source>CRC-8 实验室</source>
        <translation>CRC-8 lab</translation>
    </message>
</context>
<context>
    <name>ZoomChoice</name>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>（下次启动时生效）</source>
        <translation>(from the next start)</translation>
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
    <message>
        <source>校验失败记录</source>
        <translation>Failed checks</translation>
    </message>
    <message>
        <source>突发差错%1(bit),第%2次计算。</source>
        <translation>burst error %1 (bit), check no. %2.</translation>
    </message>
    <message>
        <source>随机差错%1(bit),第%2次计算。</source>
        <translation>random error %1 (bit), check no. %2.</translation>
    </message>
</context>
</TS>
