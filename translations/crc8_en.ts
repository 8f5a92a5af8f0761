<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AnswerCovers</name>
    <message>
        <source>练习单打开时隐藏</source>
        <translation>Hidden while the sheet is open</translation>
    </message>
</context>
<context>
    <name>ClassTable</name>
    <message>
        <source>全班成绩</source>
        <translation>Class results</translation>
    </message>
    <message>
        <source>打开报告文件夹…</source>
        <translation>Open reports folder…</translation>
    </message>
    <message>
        <source>导出 CSV…</source>
        <translation>Export CSV…</translation>
    </message>
</context>
<context>
    <name>ClassTableModel</name>
    <message>
        <source>没有作答</source>
        <translation>Not answered</translation>
    </message>
    <message>
        <source>学生</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>总分（%1）</source>
        <translation>Total (%1)</translation>
    </message>
    <message>
        <source>第 %1 题：%2，%3 分</source>
        <translation>Item %1: %2, %3 pt</translation>
    </message>
</context>
<context>
    <name>ClassTableWindow</name>
    <message>
        <source>打不开 %1：%2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>练习单“%1”（%2）</source>
        <translation>Sheet “%1” (%2)</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>放报告的文件夹</source>
        <translation>Folder of reports</translation>
    </message>
    <message>
        <source>导出全班成绩</source>
        <translation>Export the class results</translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>%1：%2 名学生</source>
        <translation>%1: %2 students</translation>
    </message>
    <message>
        <source>没有评分的文件：</source>
        <translation>Files not marked: </translation>
    </message>
</context>
<context>
    <name>CodesPage</name>
    <message>
        <source>奇偶校验、校验和与CRC</source>
        <translation>Parity, checksum, CRC</translation>
    </message>
    <message>
        <source>漏检概率</source>
        <translation>Miss chances</translation>
    </message>
    <message>
        <source>计数清零</source>
        <translation>Reset counts</translation>
    </message>
    <message>
        <source>只有校验和（sum8、inet16、fletcher16）的漏检随数据变：“本帧”一列按主窗口的数据算，“随机数据”一列按每一位等可能为 0 或 1 的帧算；奇偶校验和 CRC 与数据无关，两列相同。标绿的是每列最好的值。“≤”是上界：精确值要算很久。

计数：主窗口每发一个受损的帧，CRC-8 记主窗口接收方的判断；其他码的码字比主窗口的帧长或短，于是按同样的差错设置在各自的码字上另抽一次差错。</source>
        <translation>Only the checksums&apos; misses (sum8, inet16, fletcher16) depend on the data: &quot;This frame&quot; uses the main window&apos;s data, &quot;Random data&quot; a frame whose every bit is 0 or 1 alike; parity and CRCs do not depend on the data, so both columns agree. Green marks the best of each column. &quot;≤&quot; is an upper bound: the exact figure would take too long.

Counts: for every damaged frame the main window sends, CRC-8 counts the main window&apos;s verdict; the other codes&apos; codewords are longer or shorter than its frame, so each draws its own damage of the same setting on its codeword.</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>骗过它</source>
        <translation>Fool it</translation>
    </message>
    <message>
        <source>每种码在本帧数据上漏检的最少位差错：只改数据位，校验值照旧。同一差错落到主窗口的帧上，CRC-8 能否检出？选一行看逐位的改动。</source>
        <translation>The fewest flipped bits each code misses on this frame&apos;s data: only data bits change, the check stays. Does the main window&apos;s CRC-8 catch the same flips? Pick a row to see them bit by bit.</translation>
    </message>
    <message>
        <source>在主窗口发送这一差错</source>
        <translation>Send it in the main window</translation>
    </message>
    <message>
        <source>主窗口照常编码，再只翻转这些数据位，接收方给出 CRC-8 的判断；这一帧不记入漏检记录和漏检率</source>
        <translation>The main window encodes as usual, then flips only these data bits, and its receiver gives the CRC-8 verdict; the frame goes into neither the log nor the miss rate</translation>
    </message>
    <message>
        <source>校验位</source>
        <translation>Check bits</translation>
    </message>
    <message>
        <source>本帧</source>
        <translation>This frame</translation>
    </message>
    <message>
        <source>随机数据</source>
        <translation>Random data</translation>
    </message>
    <message>
        <source>计数</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>检出</source>
        <translation>Caught</translation>
    </message>
    <message>
        <source>观测漏检率</source>
        <translation>Observed</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>翻转的数据位（从 0 数起）</source>
        <translation>Flipped data bits (from 0)</translation>
    </message>
    <message>
        <source>CRC-8</source>
        <translation>CRC-8</translation>
    </message>
    <message>
        <source>无差错</source>
        <translation>no errors</translation>
    </message>
    <message>
        <source>突发差错 %1 位</source>
        <translation>%1-bit burst errors</translation>
    </message>
    <message>
        <source>随机差错 %1 位</source>
        <translation>%1-bit random errors</translation>
    </message>
    <message>
        <source>主窗口的数据为空：没有帧可比较。</source>
        <translation>The main window&apos;s data is empty: there is no frame to compare.</translation>
    </message>
    <message>
        <source>主窗口：%1 个数据字节，CRC-8 生成多项式 %2，%3。</source>
        <translation>Main window: %1 data bytes, CRC-8 generator %2, %3.</translation>
    </message>
    <message>
        <source>正在计算……</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>计数：主窗口在当前数据和差错设置下还没有发送受损的帧。</source>
        <translation>Counts: the main window has sent no damaged frame with this data and error setting yet.</translation>
    </message>
    <message>
        <source>计数：主窗口以%1发送了 %2 个受损的帧（数据或设置一变就重新计数）。</source>
        <translation>Counts: %2 frames sent with %1 (counted afresh when the data or the setting changes).</translation>
    </message>
    <message>
        <source>没有 %1 位以内的</source>
        <translation>none of up to %1 bits</translation>
    </message>
    <message>
        <source>这一码在本帧上没有 %1 位以内只改数据就能骗过的差错。</source>
        <translation>No damage to the data of up to %1 bits fools this code on this frame.</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;字节 %1：&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;&amp;nbsp;→&amp;nbsp;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;byte %1: &lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;td&gt;&amp;nbsp;→&amp;nbsp;&lt;/td&gt;&lt;td&gt;%3&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>%1 的校验值不变，收方照单全收；主窗口的 CRC-8 检出了同一差错。</source>
        <translation>%1&apos;s check value stays the same and its receiver takes the frame; the main window&apos;s CRC-8 catches the same damage.</translation>
    </message>
    <message>
        <source>%1 的校验值不变，收方照单全收；主窗口的 CRC-8 也漏检了同一差错。</source>
        <translation>%1&apos;s check value stays the same and its receiver takes the frame; the main window&apos;s CRC-8 misses the same damage too.</translation>
    </message>
    <message>
        <source>主窗口的数据或生成多项式已变，请等新的结果。</source>
        <translation>The main window&apos;s data or generator has changed: wait for the new results.</translation>
    </message>
    <message>
        <source>已发送：主窗口的接收方显示“error!”。</source>
        <translation>Sent: the main window&apos;s receiver shows &quot;error!&quot;.</translation>
    </message>
    <message>
        <source>已发送：主窗口的接收方显示“ok!”，CRC-8 也被骗过。</source>
        <translation>Sent: the main window&apos;s receiver shows &quot;ok!&quot;: CRC-8 is fooled too.</translation>
    </message>
    <message>
        <source>检出</source>
        <comment>verdict</comment>
        <translation>caught</translation>
    </message>
    <message>
        <source>漏检</source>
        <comment>verdict</comment>
        <translation>missed</translation>
    </message>
    <message>
        <source>本帧的漏检概率：随机差错</source>
        <translation>Miss chance on this frame: random errors</translation>
    </message>
    <message>
        <source>本帧的漏检概率：突发差错</source>
        <translation>Miss chance on this frame: bursts</translation>
    </message>
    <message>
        <source>差错位数</source>
        <translation>Flipped bits</translation>
    </message>
    <message>
        <source>漏检概率</source>
        <comment>axis</comment>
        <translation>Miss chance</translation>
    </message>
    <message>
        <source>虚线：上界</source>
        <translation>dashed: an upper bound</translation>
    </message>
</context>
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
    <message>
        <source>%1（与 %2 相同）</source>
        <translation>%1, same as %2</translation>
    </message>
    <message>
        <source>随机差错 %1 位</source>
        <translation>%1-bit random errors</translation>
    </message>
    <message>
        <source>突发差错 %1 位</source>
        <translation>%1-bit burst errors</translation>
    </message>
</context>
<context>
    <name>ComparePage</name>
    <message>
        <source>生成多项式对比</source>
        <translation>Compare</translation>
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
        <translation>The main window&apos;s data: %1 bytes (a frame of %2 bits). The best value of each row is bold on green; rest the mouse on a probability for its exact fraction.</translation>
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
        <translation>Expected</translation>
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
    <message>
        <source>当前设置：生成多项式 %1，%2 个数据字节（帧长 %3 位），%4</source>
        <comment>an</comment>
        <translation>Now: generator %1, %2 data bytes (an %3-bit frame), %4</translation>
    </message>
    <message>
        <source>主窗口的“漏检率”除以全部发送次数（任何设置，也算没损坏的帧）；这里只除以本设置下损坏帧的发送次数。</source>
        <translation>The main window&apos;s miss rate divides by every send (any setting, undamaged frames too); here only damaged frames sent with this setting count.</translation>
    </message>
    <message>
        <source>差错为“无”时帧不损坏，没有漏检可数：在主窗口选 1–12 位差错再发送。</source>
        <translation>With errors set to &quot;none&quot; no frame is damaged and nothing can be missed: pick 1–12 bit errors in the main window and send.</translation>
    </message>
    <message>
        <source>没有帧可发送。</source>
        <translation>There is no frame to send.</translation>
    </message>
</context>
<context>
    <name>ExperimentPage</name>
    <message>
        <source>批量实验</source>
        <translation>Experiment</translation>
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
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>生成多项式 %1，帧长 %2 字节（%3 个数据字节）</source>
        <translation>Generator %1, frame %2 bytes (%3 data bytes)</translation>
    </message>
    <message>
        <source>翻转位数</source>
        <translation>flipped bits</translation>
    </message>
    <message>
        <source>漏检概率</source>
        <translation>miss probability</translation>
    </message>
    <message>
        <source>随机差错：精确值</source>
        <translation>random: exact</translation>
    </message>
    <message>
        <source>随机差错：观测值及 95% 区间</source>
        <translation>random: observed, 95 % interval</translation>
    </message>
    <message>
        <source>突发差错：精确值</source>
        <translation>burst: exact</translation>
    </message>
    <message>
        <source>突发差错：观测值及 95% 区间</source>
        <translation>burst: observed, 95 % interval</translation>
    </message>
    <message>
        <source>精确值为 0（画在 0 行）</source>
        <translation>exact value 0 (row 0)</translation>
    </message>
    <message>
        <source>按“运行”开始实验，图表显示在这里。</source>
        <translation>Press Run to start an experiment; its chart appears here.</translation>
    </message>
    <message>
        <source>实验用主窗口的设置：生成多项式 %1，%2 个数据字节（帧长 %3 位）</source>
        <comment>an</comment>
        <translation>From the main window: generator %1, %2 data bytes (an %3-bit frame)</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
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
</context>
<context>
    <name>FrameBitsView</name>
    <message>
        <source>左数第%1位：x^%2</source>
        <translation>bit %1 from the left: x^%2</translation>
    </message>
</context>
<context>
    <name>HandErrorsPage</name>
    <message>
        <source>亲手制造差错</source>
        <translation>By hand</translation>
    </message>
    <message>
        <source>从主窗口取帧</source>
        <translation>Take the frame</translation>
    </message>
    <message>
        <source>换成主窗口最近发送的帧（当前的生成多项式与数据）</source>
        <translation>Show the frame the main window sent last (its current word and data)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>把翻转的位全部翻回去</source>
        <translation>Flip every flipped bit back</translation>
    </message>
    <message>
        <source>寻找漏检</source>
        <translation>Hunt for a miss</translation>
    </message>
    <message>
        <source>差错的位数 k：</source>
        <translation>Bits in the error, k:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>给我看一个</source>
        <translation>Show me one</translation>
    </message>
    <message>
        <source>放上一个位数最少、接收端发现不了的差错，并解释它</source>
        <translation>Place an error of the fewest bits that the receiver cannot see, and explain it</translation>
    </message>
    <message>
        <source>主窗口还没有数据：在主窗口输入数据，这里就显示它的帧。</source>
        <translation>The main window has no data yet: type data there and its frame shows here.</translation>
    </message>
    <message>
        <source>生成多项式 %1，%2 字节数据 + 1 字节 CRC = %3 位。单击翻转一位，拖动翻转一串（突发），方向键移动、空格翻转。</source>
        <translation>Generator %1, %2 data bytes + 1 CRC byte = %3 bits. Click flips a bit, a drag flips a run (a burst); arrows move, Space flips.</translation>
    </message>
    <message>
        <source>提示（%1/3）</source>
        <translation>Hint (%1/3)</translation>
    </message>
    <message>
        <source>没有更多提示</source>
        <translation>No more hints</translation>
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
        <source>帧没有损坏：余数为 0，接收端收下它是对的。</source>
        <translation>The frame is not damaged: remainder 0, and the receiver is right to take it.</translation>
    </message>
    <message>
        <source>跨度 %1 位（左数第 %2–%3 位）。</source>
        <translation>spanning %1 bits (bits %2–%3).</translation>
    </message>
    <message>
        <source>漏检！</source>
        <translation>Missed!</translation>
    </message>
    <message>
        <source>损坏的帧通过了校验：接收端把它当作正确的帧收下了。</source>
        <translation>The damaged frame passed the check: the receiver took it as correct.</translation>
    </message>
    <message>
        <source>接收端发现了差错。</source>
        <translation>The receiver found the error.</translation>
    </message>
    <message>
        <source>没有翻转的位：余数是 0。</source>
        <translation>No bit flipped: the remainder is 0.</translation>
    </message>
    <message>
        <source>这些余数的异或 = %1 = %2H，正是接收端对损坏的帧算出的余数。</source>
        <translation>XOR of these remainders = %1 = %2H, just what the receiver finds for the damaged frame.</translation>
    </message>
    <message>
        <source>挑战：翻转 %1 位，让接收端发现不了。这个帧最少翻转 %2 位就可能漏检。</source>
        <translation>Challenge: flip %1 bits so that the receiver cannot see it. In this frame %2 flipped bits can be enough for a miss.</translation>
    </message>
    <message>
        <source>不存在 %1 位的漏检：x+1 整除 G(x)，奇数个位的差错总能检出。</source>
        <translation>No miss of %1 bits exists: x+1 divides G(x), so an odd number of flipped bits is always caught.</translation>
    </message>
    <message>
        <source>不存在 %1 位的漏检：这个帧里少于 %2 位的差错都能检出。</source>
        <translation>No miss of %1 bits exists: in this frame every error of fewer than %2 bits is caught.</translation>
    </message>
    <message>
        <source>不存在 %1 位的漏检：这个帧里没有哪 %1 位的余数能互相抵消。</source>
        <translation>No miss of %1 bits exists: no %1 bits of this frame have remainders that cancel.</translation>
    </message>
    <message>
        <source>尝试 %1 次：看了答案</source>
        <translation>Tries: %1, answer shown</translation>
    </message>
    <message>
        <source>尝试 %1 次：找到了！</source>
        <translation>Tries: %1, found!</translation>
    </message>
    <message>
        <source>尝试 %1 次</source>
        <translation>Tries: %1</translation>
    </message>
    <message>
        <source>提示 1：G(x) 的倍数永远发现不了。接收端的余数只取决于差错图样 E(x)：E(x) 是 G(x) 的倍数时，余数是 0。</source>
        <translation>Hint 1: a multiple of G(x) is never seen. The receiver&apos;s remainder depends on the error pattern E(x) alone: when E(x) is a multiple of G(x), it is 0.</translation>
    </message>
    <message>
        <source>提示 2：G(x) 本身就是一个 %1 位的差错：%2（%3）。把这 9 位放在帧里任何地方，按其中的 1 翻转。</source>
        <translation>Hint 2: G(x) itself is an error of %1 bits: %2 (%3). Place these 9 bits anywhere in the frame and flip where they have a 1.</translation>
    </message>
    <message>
        <source>提示 3：两个倍数相加还是倍数。把 G(x) 错开放两次，重叠的 1 互相抵消，差错的位数就变了。也可以看余数列表：找几个余数，让它们的异或为 0。</source>
        <translation>Hint 3: two multiples add up to a multiple. Place G(x) twice, shifted: where the 1s overlap they cancel, and the number of bits changes. Or use the list: find remainders whose XOR is 0.</translation>
    </message>
    <message>
        <source>一个 %1 位、接收端发现不了的差错（在各位余数的组合中搜索得到；这个帧最少 %2 位就可能漏检）：</source>
        <translation>An error of %1 bits that the receiver cannot see (found by a search over the bits&apos; remainders; in this frame %2 bits can be enough):</translation>
    </message>
    <message>
        <source>找到了！第 %1 次尝试：这个 %2 位的差错接收端发现不了。</source>
        <translation>Found it, at try %1: the receiver cannot see this error of %2 bits.</translation>
    </message>
    <message>
        <source>翻转的位：左数第 %1 位</source>
        <translation>Flipped bits (from the left): %1</translation>
    </message>
    <message>
        <source>各位的余数</source>
        <translation>The bits&apos; remainders</translation>
    </message>
    <message numerus="yes">
        <source>翻转了 %n 位，</source>
        <translation>
            <numerusform>%n bit flipped, </numerusform>
            <numerusform>%n bits flipped, </numerusform>
        </translation>
    </message>
    <message>
        <source>每个翻转的位单独的余数：这一位是 E(x) 的一项 x^k，接收端除的是 E(x)·x^8，所以是 x^k·x^8 除以 G(x) 的余数：</source>
        <translation>Each flipped bit&apos;s own remainder: the bit is a term x^k of E(x), and the receiver divides E(x)·x^8, so it is the remainder of x^k·x^8 divided by G(x):</translation>
    </message>
    <message>
        <source>左数第%1位 %2 除以 G(x) 余 %3 = %4H</source>
        <translation>bit %1 %2 mod G(x) = %3 = %4H</translation>
    </message>
</context>
<context>
    <name>MissesPage</name>
    <message>
        <source>漏检解释</source>
        <translation>Misses</translation>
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
</context>
<context>
    <name>OtherCrcsPage</name>
    <message>
        <source>其他 CRC</source>
        <translation>Other CRCs</translation>
    </message>
    <message>
        <source>计算器为什么不同</source>
        <translation>Why calculators differ</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>与本程序的不同</source>
        <translation>Differs from this program by</translation>
    </message>
    <message>
        <source>计算器给出的值：</source>
        <translation>A calculator’s value:</translation>
    </message>
    <message>
        <source>十六进制，如 F4</source>
        <translation>hex, such as F4</translation>
    </message>
    <message>
        <source>初值与结果异或</source>
        <translation>Init and final XOR</translation>
    </message>
    <message>
        <source>8、16、32 位</source>
        <translation>8, 16, 32 bits</translation>
    </message>
    <message>
        <source>本帧：漏检概率</source>
        <translation>This frame: miss chance</translation>
    </message>
    <message>
        <source>本帧：汉明距离</source>
        <translation>This frame: distance</translation>
    </message>
    <message>
        <source>1500 字节：漏检概率</source>
        <translation>1500 bytes: miss chance</translation>
    </message>
    <message>
        <source>1500 字节：汉明距离</source>
        <translation>1500 bytes: distance</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>为什么真实的链路用 16 位和 32 位：每多一个校验位，一个长的随机差错漏过的机会就减半；而该长度上的汉明距离决定哪些少数几位的差错一定能检出。</source>
        <translation>Why real links use 16 and 32 bits: every extra check bit halves the chance that a long random error slips through, and the distance at the length decides which few-bit errors are always caught.</translation>
    </message>
    <message>
        <source>主窗口没有数据：在主窗口输入数据，这里就列出它在各种 CRC-8 下的值。</source>
        <translation>The main window has no data: type some there, and its value under every CRC-8 is listed here.</translation>
    </message>
    <message>
        <source>主窗口的数据 %1（%2 字节）在目录中每种 CRC-8 下的值。本程序：生成多项式 %3，初值 00H，不反射，结果不异或，CRC = %4。</source>
        <translation>The main window’s data %1 (%2 bytes) under every CRC-8 of the catalogue. This program: generator %3, init 00H, no reflection, no final XOR, CRC = %4.</translation>
    </message>
    <message>
        <source>多项式 %1，初值 %2，%3，结果异或 %4</source>
        <translation>poly %1, init %2, %3, xorout %4</translation>
    </message>
    <message>
        <source>反射</source>
        <translation>reflected</translation>
    </message>
    <message>
        <source>不反射</source>
        <translation>not reflected</translation>
    </message>
    <message>
        <source>本程序（%1）</source>
        <translation>This program (%1)</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>初值 %1 改变每个结果</source>
        <translation>init %1 changes every result</translation>
    </message>
    <message>
        <source>反射：每个字节的位和结果的位都倒过来</source>
        <translation>reflection reverses the bits of each byte and of the result</translation>
    </message>
    <message>
        <source>结果异或 %1：翻转结果的位</source>
        <translation>final XOR %1 flips bits of the result</translation>
    </message>
    <message>
        <source>与本程序相同</source>
        <translation>the same as this program</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>输入在线计算器对同样数据给出的十六进制值，这里找出哪些参数给出它。</source>
        <translation>Type the hex value an online calculator gives for the same data, and the parameters that give it are found here.</translation>
    </message>
    <message>
        <source>“%1”不是 8 位以内的十六进制数。</source>
        <translation>“%1” is not a hex number of up to 8 digits.</translation>
    </message>
    <message>
        <source>目录中的 CRC 和常见的 8 位参数都不给出 %1。计算器算的也许是别的字节：看看它把文本按哪种编码变成字节，是否多算了换行，或者输入的是十六进制还是文本。</source>
        <translation>No catalogue CRC and no common 8-bit parameters give %1. The calculator may see other bytes: check how it encodes the text, whether it adds a line break, and whether it reads hex or text.</translation>
    </message>
    <message>
        <source>宽 8 位，多项式 %1，初值 %2，%3，结果异或 %4</source>
        <translation>width 8, poly %1, init %2, %3, xorout %4</translation>
    </message>
    <message>
        <source>给出 %1 的参数：%2</source>
        <translation>Parameters that give %1: %2</translation>
    </message>
    <message>
        <source>主窗口没有数据：在主窗口输入数据，这里就用它来说明。</source>
        <translation>The main window has no data: type some there, and it is used here.</translation>
    </message>
    <message>
        <source>初值和结果异或改变每个 CRC，却不改变哪些差错能检出</source>
        <translation>An initial value and a final XOR change every CRC, yet not which errors are caught</translation>
    </message>
    <message>
        <source>你的数据 %1（%2 字节），生成多项式 %3；第二列是把第 1 位翻转之后的 CRC：</source>
        <translation>Your data %1 (%2 bytes), generator %3; the second column is the CRC with the first bit flipped:</translation>
    </message>
    <message>
        <source>原数据的 CRC</source>
        <translation>CRC of the data</translation>
    </message>
    <message>
        <source>翻转一位后的 CRC</source>
        <translation>CRC, one bit flipped</translation>
    </message>
    <message>
        <source>两者的异或</source>
        <translation>XOR of the two</translation>
    </message>
    <message>
        <source>初值 00H，结果不异或（本程序）</source>
        <translation>init 00H, no final XOR (this program)</translation>
    </message>
    <message>
        <source>初值 FFH</source>
        <translation>init FFH</translation>
    </message>
    <message>
        <source>结果异或 FFH</source>
        <translation>final XOR FFH</translation>
    </message>
    <message>
        <source>三行的异或完全相同：一个差错让 CRC 改变多少，只取决于差错本身，与初值和结果异或无关。在长度固定的帧上，初值只给每个 CRC 异或上同一个常数 %1（初值走过 %2 个字节后留下的余数），结果异或也只异或上一个常数。接收端比较的两个值都带着同一个常数，所以一个差错漏检，当且仅当它在本程序的 CRC-8 下也漏检。</source>
        <translation>The three XORs are the same: how an error changes the CRC depends on the error alone, not on the init or the final XOR. On a frame of fixed length the init only XORs every CRC with one constant, %1 (what the init leaves after %2 bytes), and the final XOR only with another. The receiver compares two values that carry the same constant, so an error is missed exactly when this program’s CRC-8 misses it too.</translation>
    </message>
    <message>
        <source>初值能检出的：帧前多出的零字节</source>
        <translation>What an initial value does catch: zero bytes added in front</translation>
    </message>
    <message>
        <source>帧</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>初值 00H</source>
        <translation>init 00H</translation>
    </message>
    <message>
        <source>初值为 0 时，寄存器读入开头的零字节后仍然是 0，所以帧前多出或丢掉零字节时 CRC 不变，接收端看不出来；初值 FFH 让寄存器一开始就不是 0，每个零字节都会改变它，这样的差错就能检出。它改变了帧的长度，所以不在上面“长度固定”的说法之内。</source>
        <translation>With init 0 the register is still 0 after leading zero bytes, so zero bytes gained or lost in front leave the CRC as it was and the receiver cannot see them; init FFH starts the register away from 0, every zero byte changes it, and such an error is caught. It changes the frame’s length, so the fixed-length argument above does not cover it.</translation>
    </message>
    <message>
        <source>突发差错 %1 位</source>
        <translation>%1-bit burst errors</translation>
    </message>
    <message>
        <source>随机差错 %1 位</source>
        <translation>%1-bit random errors</translation>
    </message>
    <message>
        <source>计算中…</source>
        <translation>computing…</translation>
    </message>
    <message>
        <source>未算出</source>
        <translation>not computed</translation>
    </message>
    <message>
        <source>正在精确计数 32 位 CRC 的漏检差错…</source>
        <translation>Counting the 32-bit CRCs’ undetected errors exactly…</translation>
    </message>
    <message>
        <source>已取消：“未算出”的数值没有算。</source>
        <translation>Cancelled: the figures marked “not computed” were not computed.</translation>
    </message>
    <message>
        <source>“≤”是上界：32 位 CRC 的 5 位以上随机差错无法在合理时间内精确计数。其余都是精确值。</source>
        <translation>“≤” is an upper bound: random errors of 5 bits or more cannot be counted exactly for 32-bit CRCs in reasonable time. Everything else is exact.</translation>
    </message>
    <message>
        <source>全部是精确值。</source>
        <translation>Every figure is exact.</translation>
    </message>
    <message>
        <source>主窗口没有数据：表中只有 %1 字节的数值。</source>
        <translation>The main window has no data: the table has the %1-byte figures only.</translation>
    </message>
    <message>
        <source>模型：%1（主窗口的差错设置为“无”，用它代替）。</source>
        <translation>Model: %1 (the main window sends no errors; this one stands in).</translation>
    </message>
    <message>
        <source>模型：%1，即主窗口的差错设置。</source>
        <translation>Model: %1, the main window’s error setting.</translation>
    </message>
    <message>
        <source>多项式 %1：另一种 CRC</source>
        <translation>poly %1: another CRC altogether</translation>
    </message>
    <message>
        <source>本帧 %1 字节</source>
        <translation>This frame, %1 bytes</translation>
    </message>
    <message>
        <source>本帧</source>
        <translation>This frame</translation>
    </message>
    <message>
        <source>%1 字节</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>漏检概率</source>
        <translation>miss chance</translation>
    </message>
    <message>
        <source>汉明距离</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>%1：漏检概率（实线，左轴）与汉明距离（虚线，右轴）</source>
        <translation>%1: miss chance (solid, left) and Hamming distance (dashed, right)</translation>
    </message>
    <message>
        <source>数据字节数</source>
        <translation>Data bytes</translation>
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
    <name>PredictPage</name>
    <message>
        <source>先预测再发送</source>
        <translation>Predict</translation>
    </message>
    <message>
        <source>先预测，再发送</source>
        <translation>Predict, then send</translation>
    </message>
    <message>
        <source>这一帧发出去，接收端会：</source>
        <translation>When this frame is sent, the receiver will have:</translation>
    </message>
    <message>
        <source>检出差错</source>
        <translation>caught it</translation>
    </message>
    <message>
        <source>漏检</source>
        <translation>missed it</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>让主窗口按它现在的设置发送一帧</source>
        <translation>Let the main window send one frame with its current setting</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>重新开始</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Brier 分数 = (预测 − 结果)² 的平均值，“漏检”记 1、“检出”记 0：越小越好，0 是全对。</source>
        <translation>Brier score = the mean of (call − outcome)², with 1 for &quot;missed&quot; and 0 for &quot;caught&quot;: lower is better, 0 is every call right.</translation>
    </message>
    <message>
        <source>问题</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>回答</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>下一题</source>
        <translation>Next question</translation>
    </message>
    <message>
        <source>先预测：接收端会检出差错，还是会漏检？</source>
        <translation>Predict first: will the receiver catch the error or miss it?</translation>
    </message>
    <message>
        <source>主窗口的数据是空的，没有帧可发：先在主窗口输入数据。</source>
        <translation>The main window&apos;s data is empty, so there is no frame to send: type data there first.</translation>
    </message>
    <message>
        <source>信道没有损坏这一帧（主窗口的差错选的是“无”），没有什么可以漏检：这一次不计分。</source>
        <translation>The channel did not damage this frame (the main window&apos;s errors are set to none), so nothing could be missed: not scored.</translation>
    </message>
    <message>
        <source>漏检：损坏的帧通过了校验</source>
        <translation>missed: the damaged frame passed the check</translation>
    </message>
    <message>
        <source>接收端检出了差错</source>
        <translation>the receiver caught the error</translation>
    </message>
    <message>
        <source>预测对了</source>
        <translation>right</translation>
    </message>
    <message>
        <source>预测错了</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>结果：%1。你预测“%2”：%3。</source>
        <translation>Outcome: %1. You said &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>这个设置（%1，%2 字节数据，%3）下漏检的确切概率：%4</source>
        <translation>Exact chance of a miss with this setting (%1, %2 data bytes, %3): %4</translation>
    </message>
    <message>
        <source>还没有预测。选“检出差错”或“漏检”，再按“发送”。</source>
        <translation>No predictions yet. Choose &quot;caught it&quot; or &quot;missed it&quot;, then press Send.</translation>
    </message>
    <message>
        <source>预测 %1 次，对 %2 次。</source>
        <translation>%1 predictions, %2 right.</translation>
    </message>
    <message>
        <source>Brier 分数：你的预测 %1，总说“检出差错” %2。</source>
        <translation>Brier score: your calls %1, always &quot;caught&quot; %2.</translation>
    </message>
    <message>
        <source>按确切概率的期望：你的预测 %1，总说“检出差错” %2。</source>
        <translation>Expected from the exact odds: your calls %1, always &quot;caught&quot; %2.</translation>
    </message>
    <message>
        <source>差错：无（帧不损坏）</source>
        <translation>errors: none (frames are not damaged)</translation>
    </message>
    <message>
        <source>主窗口的设置：%1，%2 字节数据，%3。</source>
        <translation>Main window&apos;s setting: %1, %2 data bytes, %3.</translation>
    </message>
    <message>
        <source>在主窗口输入数据，这里就出题。</source>
        <translation>Type data in the main window and a question appears here.</translation>
    </message>
    <message>
        <source>答对 %1/%2</source>
        <translation>Right: %1/%2</translation>
    </message>
    <message>
        <source>对了！</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>不对。答案是：%1。</source>
        <translation>Not quite. The answer is: %1.</translation>
    </message>
</context>
<context>
    <name>ProfilePage</name>
    <message>
        <source>生成多项式</source>
        <translation>Generator</translation>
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
    <name>QuizText</name>
    <message>
        <source>用 %1、%2 字节数据时，%3 位的随机差错有可能漏检吗？</source>
        <translation>With %1 and %2 data bytes, can a random error of %3 bits be missed?</translation>
    </message>
    <message>
        <source>用 %1 时，数据最长多少字节，每个 2 位差错都还能检出？</source>
        <translation>With %1, what is the longest data (in bytes) for which every 2-bit error is caught?</translation>
    </message>
    <message>
        <source>用 %1 时，%2 位的突发差错总能检出吗？</source>
        <translation>With %1, is every %2-bit burst caught?</translation>
    </message>
    <message>
        <source>用 %1、%2 字节数据时，%3 位突发差错漏检的确切概率是多少？</source>
        <translation>With %1 and %2 data bytes, what is the exact chance that a %3-bit burst is missed?</translation>
    </message>
    <message>
        <source>用 %1、%2 字节数据时，最少翻转几位就可能漏检？</source>
        <translation>With %1 and %2 data bytes, what is the fewest flipped bits that can be missed?</translation>
    </message>
    <message>
        <source>%1 的周期是多少（使 G(x) 整除 x^e+1 的最小 e）？</source>
        <translation>What is the period of %1 (the least e with G(x) dividing x^e+1)?</translation>
    </message>
    <message>
        <source>x+1 整除 %1 = %2 吗？</source>
        <translation>Does x+1 divide %1 = %2?</translation>
    </message>
    <message>
        <source>%1 = %2 是本原多项式吗？</source>
        <translation>Is %1 = %2 primitive?</translation>
    </message>
    <message>
        <source>用 %1、%2 字节数据时，哪种差错更常漏检：%3 位随机差错，还是 %3 位突发差错？</source>
        <translation>With %1 and %2 data bytes, which is missed more often: %3 random bits or a %3-bit burst?</translation>
    </message>
    <message numerus="yes">
        <source>用 %1、%2 字节数据时，%n 位随机差错漏检的确切概率是多少？</source>
        <translation>
            <numerusform>With %1 and %2 data bytes, what is the exact chance that %n random flipped bit is missed?</numerusform>
            <numerusform>With %1 and %2 data bytes, what is the exact chance that %n random flipped bits are missed?</numerusform>
        </translation>
    </message>
    <message>
        <source>用 %1 时，数据从 %2 字节变成 %3 字节，%4 位随机差错漏检的概率会怎样？</source>
        <translation>With %1, when the data goes from %2 to %3 bytes, what happens to the chance that %4 random flipped bits are missed?</translation>
    </message>
    <message numerus="yes">
        <source>用 %1、%2 字节数据，每帧 %n 位随机差错，发送 %3 次，大约有几次漏检？</source>
        <translation>
            <numerusform>With %1, %2 data bytes and %n random flipped bit a frame, about how many of %3 sends are missed?</numerusform>
            <numerusform>With %1, %2 data bytes and %n random flipped bits a frame, about how many of %3 sends are missed?</numerusform>
        </translation>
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
        <source>连 1 字节都不行</source>
        <translation>not even 1 byte</translation>
    </message>
    <message>
        <source>%1 字节（任何长度都行）</source>
        <translation>%1 bytes (every length)</translation>
    </message>
    <message>
        <source>%1 字节</source>
        <translation>%1 bytes</translation>
    </message>
    <message numerus="yes">
        <source>%n 位</source>
        <translation>
            <numerusform>%n bit</numerusform>
            <numerusform>%n bits</numerusform>
        </translation>
    </message>
    <message>
        <source>没有周期（x 整除 G(x)）</source>
        <translation>no period (x divides G(x))</translation>
    </message>
    <message>
        <source>随机差错</source>
        <translation>the random bits</translation>
    </message>
    <message>
        <source>突发差错</source>
        <translation>the burst</translation>
    </message>
    <message>
        <source>一样（概率相同）</source>
        <translation>the same (equal chances)</translation>
    </message>
    <message>
        <source>变大</source>
        <translation>it rises</translation>
    </message>
    <message>
        <source>变小</source>
        <translation>it falls</translation>
    </message>
    <message>
        <source>不变</source>
        <translation>it stays the same</translation>
    </message>
    <message>
        <source>%1 次</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>可能：G(x) 没有因子 x+1，奇数个位的差错也可能是它的倍数。确切的漏检概率：%1。</source>
        <translation>It can: G(x) has no factor x+1, so an error of an odd number of bits can be a multiple of it. Exact chance of a miss: %1.</translation>
    </message>
    <message>
        <source>G(x) 只由 x 的幂组成：每个 CRC 都是 00H，每个差错都漏检。</source>
        <translation>G(x) is a power of x alone: every CRC is 00H and every error is missed.</translation>
    </message>
    <message>
        <source>2 位差错 E(x) = x^i·(x^j+1) 漏检，当且仅当 %1 整除 x^j+1，即 j 是周期 %2 的倍数。N 位的帧里 j 最大是 N−1，所以 N = 8·(数据字节数 + 1) ≤ %2 时每个 2 位差错都能检出。</source>
        <translation>A 2-bit error E(x) = x^i·(x^j+1) is missed exactly when %1 divides x^j+1, that is when j is a multiple of the period %2. In an N-bit frame j is at most N−1, so every 2-bit error is caught while N = 8·(data bytes + 1) ≤ %2.</translation>
    </message>
    <message>
        <source>n 位的突发差错是 E(x) = x^i·B(x)，B(x) 的次数是 n−1、常数项是 1。检错的多项式 %1 的次数是 %2：n−1 &lt; %2 时 B(x) 不可能是它的倍数，总能检出；否则有的突发差错会漏检。%3 位突发差错漏检的确切概率：%4。</source>
        <translation>An n-bit burst is E(x) = x^i·B(x), B(x) of degree n−1 with the term 1. The polynomial that catches errors, %1, has degree %2: for n−1 &lt; %2, B(x) cannot be a multiple of it and the burst is always caught; otherwise some bursts are missed. Exact chance for a %3-bit burst: %4.</translation>
    </message>
    <message>
        <source>突发差错的首尾两位必翻，中间 %1 位各以 1/2 的概率翻转：共 2^%1 种样子，同样可能。其中是 G(x) 倍数的占 %2。</source>
        <translation>A burst always flips its first and last bits, and each of the %1 bits between with chance 1/2: 2^%1 patterns, all equally likely. The share of them that are multiples of G(x) is %2.</translation>
    </message>
    <message>
        <source>次数为 8、带常数项的 G(x)：9 位的突发只有 B(x) = G(x) 一种，1/128；更长的是 1/256。</source>
        <translation> For a G(x) of degree 8 with the term 1, a 9-bit burst passes only as B(x) = G(x), 1/128; a longer one with 1/256.</translation>
    </message>
    <message>
        <source>帧的汉明距离是 %1：在 %2 字节数据时，少于 %1 位的差错都能检出，而有 %1 位的差错能通过（它是 G(x) 的倍数）。在“亲手制造差错”页可以把它找出来。</source>
        <translation>The frame&apos;s Hamming distance is %1: with %2 data bytes every error of fewer than %1 bits is caught, and some error of %1 bits passes (it is a multiple of G(x)). Hunt for it on the &quot;By hand&quot; page.</translation>
    </message>
    <message>
        <source>x 整除 %1，x^e+1 却没有因子 x，所以 G(x) 不可能整除 x^e+1：没有周期。接收端实际上只用 %2 检错。</source>
        <translation>x divides %1 but never x^e+1, so G(x) divides no x^e+1: there is no period. The receiver in fact catches errors with %2 alone.</translation>
    </message>
    <message>
        <source>%1 整除 x^%2+1，而不整除更小的 x^e+1：周期是 %2。相隔 %2 位（或其倍数）的两位差错会漏检。</source>
        <translation>%1 divides x^%2+1 and no smaller x^e+1: the period is %2. Two flipped bits %2 bits apart (or a multiple of it) are missed.</translation>
    </message>
    <message>
        <source>x+1 整除 G(x) 当且仅当 G(1) = 0，也就是 G(x) 的项数是偶数。%1 有 %2 项。</source>
        <translation>x+1 divides G(x) exactly when G(1) = 0, that is when G(x) has an even number of terms. %1 has %2 terms.</translation>
    </message>
    <message>
        <source>本原多项式：不可约，而且周期是 2^8−1 = 255。%1 = %2，周期 %3。</source>
        <translation>Primitive: irreducible, with the period 2^8−1 = 255. %1 = %2, period %3.</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 位随机差错漏检的确切概率 %2；%1 位突发差错 %3。突发差错只有 2^%4 种样子，次数不到 G(x) 的都能检出；随机差错的位置散在整个帧里。</source>
        <translation>Exact chance of a miss for %1 random bits: %2; for a %1-bit burst: %3. A burst has only 2^%4 patterns, and those of lower degree than G(x) are all caught; random bits spread over the whole frame.</translation>
    </message>
    <message>
        <source>%1 位随机差错漏检的确切概率：%2 字节时 %3，%4 字节时 %5。</source>
        <translation>Exact chance of a miss for %1 random bits: %3 at %2 bytes, %5 at %4 bytes.</translation>
    </message>
    <message>
        <source>帧越长，帧里能放下的 G(x) 的倍数就越多，例如相隔一个周期的两位。</source>
        <translation> A longer frame holds more multiples of G(x), two bits a period apart for one.</translation>
    </message>
    <message numerus="yes">
        <source>确切概率是 %1：翻转 %n 位的每种位置组合同样可能，其中各位余数的异或为 0 的组合所占的比例。“期望与观测”页列出主窗口当前设置的值。</source>
        <translation>
            <numerusform>The exact chance is %1: every position of %n flipped bit is equally likely, and this is the share of those whose remainders XOR to 0. The &quot;Expected and observed&quot; page lists the values for the main window&apos;s setting.</numerusform>
            <numerusform>The exact chance is %1: every set of %n positions is equally likely, and this is the share of those whose remainders XOR to 0. The &quot;Expected and observed&quot; page lists the values for the main window&apos;s setting.</numerusform>
        </translation>
    </message>
    <message>
        <source>一次也没有。</source>
        <translation>None at all. </translation>
    </message>
    <message>
        <source>确切的漏检概率是 %1，%2 × %1 ≈ %3。</source>
        <translation>The exact chance of a miss is %1, and %2 × %1 ≈ %3.</translation>
    </message>
    <message>
        <source>%1 位的突发差错是 E(x) = x^i·B(x)，B(x) 的次数是 %2，小于检错的多项式 %3 的次数 %4，所以 B(x) 不是它的倍数，每个 %1 位突发差错都能检出。</source>
        <translation>A %1-bit burst is E(x) = x^i·B(x) with B(x) of degree %2, below the degree %4 of the polynomial that catches errors, %3; so B(x) is no multiple of it, and every %1-bit burst is caught.</translation>
    </message>
    <message>
        <source>x+1 整除 G(x)。奇数个位的差错 E(x) 在 x=1 处的值是 1，不可能是 G(x) 的倍数，所以总能检出。</source>
        <translation>x+1 divides G(x). An error E(x) of an odd number of bits has the value 1 at x=1, so it cannot be a multiple of G(x): it is always caught.</translation>
    </message>
    <message>
        <source>1 位差错 E(x) = x^i 不是 %1 的倍数（它不止一项），所以总能检出。</source>
        <translation>A 1-bit error E(x) = x^i is no multiple of %1 (which has more than one term), so it is always caught.</translation>
    </message>
    <message>
        <source>2 位差错 E(x) = x^i·(x^j+1) 漏检，要 j 是周期 %1 的倍数；%2 字节数据的帧只有 %3 位，j 最大 %4，小于周期，所以总能检出。</source>
        <translation>A 2-bit error E(x) = x^i·(x^j+1) is missed only when j is a multiple of the period %1; a frame of %2 data bytes has %3 bits, so j is at most %4, below the period: it is always caught.</translation>
    </message>
    <message>
        <source>在 %1 字节数据时帧的汉明距离是 %2：G(x) 在这个长度内没有少于 %2 项的倍数，所以少于 %2 位的差错都能检出。</source>
        <translation>With %1 data bytes the frame&apos;s Hamming distance is %2: within this length G(x) has no multiple of fewer than %2 terms, so every error of fewer than %2 bits is caught.</translation>
    </message>
    <message>
        <source>这个帧里没有哪 %1 位的余数能互相抵消：没有 %1 项的 G(x) 的倍数能放进 %2 位的帧。</source>
        <translation>No %1 bits of this frame have remainders that cancel: no multiple of G(x) with %1 terms fits in a %2-bit frame.</translation>
    </message>
</context>
<context>
    <name>SheetFiles</name>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>练习单</source>
        <translation>Lesson sheet</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>学生作答…</source>
        <translation>Work as student…</translation>
    </message>
    <message>
        <source>打开一份练习单，以学生身份作答</source>
        <translation>Open a sheet and work it as a student</translation>
    </message>
    <message>
        <source>全班成绩…</source>
        <translation>Class results…</translation>
    </message>
    <message>
        <source>打开一个放报告的文件夹，按这份练习单评分</source>
        <translation>Open a folder of reports and mark them against this sheet</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>种子</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>换一个</source>
        <translation>New seed</translation>
    </message>
    <message>
        <source>每答一题告诉学生对错</source>
        <translation>Tell right or wrong after each answer</translation>
    </message>
    <message>
        <source>作答时隐藏会泄露答案的数值</source>
        <translation>Hide values that give answers away</translation>
    </message>
    <message>
        <source>题目</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>这道题</source>
        <translation>This item</translation>
    </message>
    <message>
        <source>题型</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>生成多项式</source>
        <translation>Generators</translation>
    </message>
    <message>
        <source>十六进制的字，用空格分开，例如 107 131</source>
        <translation>Hex words separated by blanks, e.g. 107 131</translation>
    </message>
    <message>
        <source>任意奇数字</source>
        <translation>Any odd word</translation>
    </message>
    <message>
        <source>数据字节</source>
        <translation>Data bytes</translation>
    </message>
    <message>
        <source>差错</source>
        <translation>Errors</translation>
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
        <source>随机或突发</source>
        <translation>Either</translation>
    </message>
    <message>
        <source>位</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>出错位数 k</source>
        <translation>Bits k</translation>
    </message>
    <message>
        <source>除法</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>发送端：数据后补 8 个 0</source>
        <translation>Sender: data and 8 zeros</translation>
    </message>
    <message>
        <source>接收端：收到的帧</source>
        <translation>Receiver: the frame received</translation>
    </message>
    <message>
        <source>允许误差</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>分值</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>一行一条提示，学生一条一条地要</source>
        <translation>One hint a line; the student asks for them one at a time</translation>
    </message>
    <message>
        <source>预览一名学生的题目</source>
        <translation>Preview a student&apos;s items</translation>
    </message>
    <message>
        <source>学生</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>学生 1</source>
        <translation>Student 1</translation>
    </message>
    <message>
        <source>%1. %2（%3 分）</source>
        <translation>%1. %2 (%3 pt)</translation>
    </message>
    <message>
        <source>“%1”里有不是 100H 到 1FFH 的字：用十六进制，例如 107 131。</source>
        <translation>“%1” holds a word outside 100H to 1FFH: write hex words, e.g. 107 131.</translation>
    </message>
    <message>
        <source>还不能保存：%1</source>
        <translation>Cannot be saved yet: %1</translation>
    </message>
    <message>
        <source>新的练习单</source>
        <translation>New sheet</translation>
    </message>
    <message>
        <source>（已修改）</source>
        <translation> (changed)</translation>
    </message>
    <message>
        <source>打开练习单</source>
        <translation>Open a lesson sheet</translation>
    </message>
    <message>
        <source>练习单 (*.crc8sheet)</source>
        <translation>Lesson sheets (*.crc8sheet)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>保存练习单</source>
        <translation>Save the lesson sheet</translation>
    </message>
    <message>
        <source>打不开 %1：%2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>还不能预览：%1</source>
        <translation>Cannot preview yet: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>    答案：%1（%2 分）</source>
        <translation>    Answer: %1 (%2 pt)</translation>
    </message>
    <message>
        <source>你的姓名或学号：</source>
        <translation>Your name or student number:</translation>
    </message>
    <message>
        <source>这个名字不能用：%1</source>
        <translation>This name cannot be used: %1</translation>
    </message>
</context>
<context>
    <name>SheetStudent</name>
    <message>
        <source>练习单</source>
        <translation>Lesson sheet</translation>
    </message>
    <message>
        <source>上一题</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一题</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>提交答案</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>要一条提示</source>
        <translation>A hint, please</translation>
    </message>
    <message>
        <source>打开帮助页</source>
        <translation>Page that helps</translation>
    </message>
    <message>
        <source>交卷并关闭</source>
        <translation>Hand in and close</translation>
    </message>
    <message>
        <source>练习单：%1</source>
        <translation>Lesson sheet: %1</translation>
    </message>
    <message>
        <source>学生：%1</source>
        <translation>Student: %1</translation>
    </message>
    <message>
        <source>接着以前的报告：%1</source>
        <translation>Continuing the report: %1</translation>
    </message>
    <message>
        <source>报告：%1</source>
        <translation>Report: %1</translation>
    </message>
    <message>
        <source>报告没有写成（%1）：答案还在，下一次作答时再写。</source>
        <translation>The report was not written (%1): the answers are kept and written with the next one.</translation>
    </message>
    <message>
        <source>报告保存到哪里？</source>
        <translation>Where should the report go?</translation>
    </message>
    <message>
        <source>练习报告 (*.crc8report)</source>
        <translation>Sheet reports (*.crc8report)</translation>
    </message>
    <message>
        <source>第 %1 题：%2</source>
        <translation>Item %1: %2</translation>
    </message>
    <message>
        <source>答案已记下。</source>
        <translation>Answer recorded.</translation>
    </message>
    <message>
        <source>第 %1 题，共 %2 题；已答 %3 题</source>
        <translation>Item %1 of %2; %3 answered</translation>
    </message>
    <message>
        <source>提示 %1：%2</source>
        <translation>Hint %1: %2</translation>
    </message>
    <message>
        <source>对了。</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>部分对了。</source>
        <translation>Partly right.</translation>
    </message>
    <message>
        <source>看不懂这个答案。</source>
        <translation>Not an answer of this kind.</translation>
    </message>
    <message>
        <source>不对。</source>
        <translation>Wrong.</translation>
    </message>
    <message>
        <source>先写下答案。</source>
        <translation>Write an answer first.</translation>
    </message>
    <message>
        <source>这个答案记不下（太长，或者报告已满）。</source>
        <translation>This answer cannot be recorded (too long, or the report is full).</translation>
    </message>
    <message>
        <source>答案已记下。每道题都答过了。</source>
        <translation>Answer recorded. Every item is answered.</translation>
    </message>
</context>
<context>
    <name>SheetTexts</name>
    <message>
        <source>CRC 值</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>接收端的余数</source>
        <translation>Receiver&apos;s remainder</translation>
    </message>
    <message>
        <source>长除法</source>
        <translation>Long division</translation>
    </message>
    <message>
        <source>查不出的差错</source>
        <translation>Undetected error</translation>
    </message>
    <message>
        <source>漏检概率</source>
        <translation>Miss probability</translation>
    </message>
    <message>
        <source>最好的生成多项式</source>
        <translation>Best generator</translation>
    </message>
    <message>
        <source>问答：奇数位差错</source>
        <translation>Quiz: odd errors</translation>
    </message>
    <message>
        <source>问答：2 位差错的最长数据</source>
        <translation>Quiz: longest data for 2-bit errors</translation>
    </message>
    <message>
        <source>问答：突发差错总能检出吗</source>
        <translation>Quiz: bursts always caught?</translation>
    </message>
    <message>
        <source>问答：突发差错的漏检概率</source>
        <translation>Quiz: chance a burst passes</translation>
    </message>
    <message>
        <source>问答：最少几位会漏检</source>
        <translation>Quiz: fewest bits missed</translation>
    </message>
    <message>
        <source>问答：周期</source>
        <translation>Quiz: period</translation>
    </message>
    <message>
        <source>问答：x+1 是因子吗</source>
        <translation>Quiz: x+1 a factor?</translation>
    </message>
    <message>
        <source>问答：本原多项式吗</source>
        <translation>Quiz: primitive?</translation>
    </message>
    <message>
        <source>问答：随机还是突发</source>
        <translation>Quiz: random or burst</translation>
    </message>
    <message>
        <source>问答：随机差错的漏检概率</source>
        <translation>Quiz: chance random errors pass</translation>
    </message>
    <message>
        <source>问答：数据变长以后</source>
        <translation>Quiz: longer data</translation>
    </message>
    <message>
        <source>问答：大约几次漏检</source>
        <translation>Quiz: misses expected</translation>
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
        <source>生成多项式 %1，数据字节 %2：发送端附加的 CRC 是多少？</source>
        <translation>Generator %1, data bytes %2: what CRC does the sender append?</translation>
    </message>
    <message>
        <source>生成多项式 %1，接收端收到的帧 %2：它算出的余数是多少？</source>
        <translation>Generator %1, the receiver gets the frame %2: what remainder does it compute?</translation>
    </message>
    <message>
        <source>用 %1 除数据 %2 后补 8 个 0（发送端的长除法）：逐行写出商、每一步异或的结果和余数。</source>
        <translation>Divide the data %2 followed by 8 zeros by %1 (the sender&apos;s long division): write the quotient, the result of every XOR and the remainder, one a line.</translation>
    </message>
    <message>
        <source>用 %1 除收到的帧 %2（接收端的长除法）：逐行写出商、每一步异或的结果和余数。</source>
        <translation>Divide the received frame %2 by %1 (the receiver&apos;s long division): write the quotient, the result of every XOR and the remainder, one a line.</translation>
    </message>
    <message>
        <source>生成多项式 %1，%2 个数据字节（帧长 %3 位）：找一个恰好 %4 位、接收端查不出的差错。</source>
        <translation>Generator %1, %2 data bytes (a %3-bit frame): find an error of exactly %4 bits that the receiver cannot see.</translation>
    </message>
    <message>
        <source>生成多项式 %1，%2 个数据字节，%3：损坏的帧通过校验（漏检）的确切概率是多少？</source>
        <translation>Generator %1, %2 data bytes, %3: what is the exact chance that a damaged frame passes (a miss)?</translation>
    </message>
    <message>
        <source>%1 个数据字节，%2：哪个生成多项式漏检最少？</source>
        <translation>%1 data bytes, %2: which generator misses least?</translation>
    </message>
    <message>
        <source>答案：两位十六进制数，例如 5F</source>
        <translation>Answer: two hex digits, e.g. 5F</translation>
    </message>
    <message>
        <source>答案：一行一个，只写 0 和 1：商，每一步异或的结果，最后是余数</source>
        <translation>Answer: one row a line, 0s and 1s only: the quotient, every XOR result, then the remainder</translation>
    </message>
    <message>
        <source>答案：出错的位，从左数，从 1 起，用空格或逗号分开，例如 3 9 10 11</source>
        <translation>Answer: the damaged bits counted from the left from 1, separated by blanks or commas, e.g. 3 9 10 11</translation>
    </message>
    <message>
        <source>答案：分数（例如 1/128），或小数，可差 %1 %</source>
        <translation>Answer: a fraction (e.g. 1/128), or a decimal within %1 %</translation>
    </message>
    <message>
        <source>答案：三位十六进制数，例如 107</source>
        <translation>Answer: three hex digits, e.g. 107</translation>
    </message>
    <message>
        <source>答案：从下面选一个</source>
        <translation>Answer: pick one below</translation>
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
    <name>TracePage</name>
    <message>
        <source>发送端</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>追踪主窗口的数据：最后的寄存器就是 CRC</source>
        <translation>Trace the main window&apos;s data: the last register is the CRC</translation>
    </message>
    <message>
        <source>接收端</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>追踪接收端收到的帧：最后的寄存器就是接收端的余数</source>
        <translation>Trace the frame the receiver got: the last register is the receiver&apos;s remainder</translation>
    </message>
    <message>
        <source>|◀ 开头</source>
        <translation>|◀ Start</translation>
    </message>
    <message>
        <source>回到开头（Home）</source>
        <translation>Back to the start (Home)</translation>
    </message>
    <message>
        <source>◀ 后退</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>后退一步（←）</source>
        <translation>One step back (Left)</translation>
    </message>
    <message>
        <source>一位 ▶</source>
        <translation>Bit ▶</translation>
    </message>
    <message>
        <source>前进一步（→）</source>
        <translation>One step on (Right)</translation>
    </message>
    <message>
        <source>一字节 ▶▶</source>
        <translation>Byte ▶▶</translation>
    </message>
    <message>
        <source>前进到这个字节的末尾（Shift+→）</source>
        <translation>On to the end of this byte (Shift+Right)</translation>
    </message>
    <message>
        <source>结尾 ▶|</source>
        <translation>End ▶|</translation>
    </message>
    <message>
        <source>到结尾（End）</source>
        <translation>To the end (End)</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>按所选速度运行 / 暂停（空格）</source>
        <translation>Run at the chosen speed / pause (Space)</translation>
    </message>
    <message>
        <source>运行速度：从每秒一步到立即到结尾</source>
        <translation>Speed: from one step a second to the end at once</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>查表</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>T[r] 是寄存器 r 走完八步后的值，八步只看 CRC ^= Ch 之后的寄存器，所以 crc = T[crc ^ byte] 一次查表就做完一个字节的八步。</source>
        <translation>T[r] is register r after eight steps; the eight steps depend only on the register after CRC ^= Ch, so crc = T[crc ^ byte] does a byte&apos;s eight steps in one lookup.</translation>
    </message>
    <message>
        <source>接收端还没有帧：先在主窗口输入数据。</source>
        <translation>The receiver has no frame yet: type data in the main window first.</translation>
    </message>
    <message>
        <source>数据为空：先在主窗口输入数据。</source>
        <translation>No data: type some data in the main window first.</translation>
    </message>
    <message>
        <source>接收端收到的帧 %1（%2 字节），生成多项式 %3。</source>
        <translation>Frame received %1 (%2 bytes), generator %3. </translation>
    </message>
    <message>
        <source>发送端的数据 %1（%2 字节），生成多项式 %3。</source>
        <translation>Data sent %1 (%2 bytes), generator %3. </translation>
    </message>
    <message>
        <source>寄存器从 00H 开始跑过这些字节，后面什么也不跟：它算的是 M(x)·x^8 除以 G(x) 的余数，除法的每一列是一步。</source>
        <translation>The register starts at 00H and runs over these bytes followed by nothing: it computes the remainder of M(x)·x^8 divided by G(x); each column of the division is one step. </translation>
    </message>
    <message>
        <source>genPoly 在这里是主窗口的生成多项式 %1。</source>
        <translation>genPoly here is the main window&apos;s generator %1.</translation>
    </message>
    <message>
        <source>立即到结尾</source>
        <translation>end at once</translation>
    </message>
    <message>
        <source>每秒 %1 步</source>
        <translation>%1 steps/s</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>开始：CRC = 00H。→ 走一步，Shift+→ 走一个字节，空格运行。</source>
        <translation>Start: CRC = 00H. Right takes a step, Shift+Right a byte, Space runs.</translation>
    </message>
    <message>
        <source>字节 %1（共 %2 个）：CRC ^= Ch，%3 ^ %4 = %5。查表 T[%5] = %6 就是这个字节八步之后的寄存器。</source>
        <translation>Byte %1 (of %2): CRC ^= Ch, %3 ^ %4 = %5. The table entry T[%5] = %6 is the register after this byte&apos;s eight steps.</translation>
    </message>
    <message>
        <source>第 %1 步（共 %2 步），字节 %3 的第 %4 位：最高位是 1，左移一位再异或生成多项式，%5 → %6；商的这一位是 1。</source>
        <translation>Step %1 of %2, bit %4 of byte %3: the top bit is 1, so shift left and XOR the generator, %5 → %6; this quotient digit is 1.</translation>
    </message>
    <message>
        <source>第 %1 步（共 %2 步），字节 %3 的第 %4 位：最高位是 0，只左移一位，%5 → %6；商的这一位是 0。</source>
        <translation>Step %1 of %2, bit %4 of byte %3: the top bit is 0, so only shift left, %5 → %6; this quotient digit is 0.</translation>
    </message>
    <message>
        <source>结束：余数 %1，接收端判为正确。</source>
        <translation>Done: remainder %1, the receiver passes the frame.</translation>
    </message>
    <message>
        <source>结束：余数 %1，不为 00H，接收端查出差错。</source>
        <translation>Done: remainder %1, not 00H: the receiver detects an error.</translation>
    </message>
    <message>
        <source>结束：CRC = %1，就是主窗口发送的 CRC 校验码。</source>
        <translation>Done: CRC = %1, the CRC byte the main window sends.</translation>
    </message>
    <message>
        <source>逐位追踪</source>
        <translation>Step through</translation>
    </message>
    <message>
        <source>主窗口发送了新的帧，追踪停在这一帧上——&lt;a href=&quot;take&quot;&gt;取用新帧&lt;/a&gt;</source>
        <translation>A newer frame was sent; the trace stays on this one — &lt;a href=&quot;take&quot;&gt;take it&lt;/a&gt;</translation>
    </message>
    <message>
        <source>主窗口的数据变了，追踪停在原来的数据上——&lt;a href=&quot;take&quot;&gt;取用新数据&lt;/a&gt;</source>
        <translation>The data changed; the trace stays on the old data — &lt;a href=&quot;take&quot;&gt;take the new data&lt;/a&gt;</translation>
    </message>
    <message>
        <source>走了一步之后，主窗口新发送的帧不会打断追踪；换一个生成多项式则从头开始。</source>
        <translation>Once you step, new sends of the main window wait; another generator starts afresh.</translation>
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
    <message>
        <source>（现在 %1 %，所选的下次启动时生效）</source>
        <translation>(now %1 %; the choice from the next start)</translation>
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
    <message>
        <source>突发差错 %1 位</source>
        <translation>%1-bit burst errors</translation>
    </message>
    <message>
        <source>随机差错 %1 位</source>
        <translation>%1-bit random errors</translation>
    </message>
</context>
</TS>
