#!/usr/bin/env bash
# Screenshots of the program on a virtual X screen (1024x768, 24 bit, unless told).
#
# Needs: xvfb (xvfb-run), imagemagick (import), xdotool; a build of the program
# (made here with cmake when build/app/crc8 is missing).
#
# Usage: tools/screenshot.sh [options] [output-folder]     (default folder: docs/screens)
#   --root       save the whole screen instead of only the main window
#   --listing    also click the reference-listing button     -> listing.png
#   --examples   also click the two worked-example buttons   -> example_encode.png, example_decode.png
#   --about      also click the About ball of the title bar  -> about.png
#   --lab        send continuously for a while with 4 flipped bits, then open the lab
#                window and save each page: lab_expected.png, lab_misses.png,
#                lab_profile.png, lab_experiment.png (after a run)
#   --own        tick "本帧的除法" in both worked examples   -> example_encode_own.png,
#                example_decode_own.png
#   --log        generator 100H, 2 flipped bits and a long data text sent continuously
#                for two seconds: the log full of long records -> mainwindow_log.png;
#                then the log's menu (right button)          -> log_menu.png
#   --compare    open the lab's page of generators side by side and save its three tabs:
#                lab_compare.png (curves), lab_compare_table.png, lab_compare_rank.png
#   --trace      send "abc" once with 4 flipped bits, open the lab's step-through page and
#                step into the second byte, as the sender and as the receiver, the latter
#                while the main window sends continuously: lab_trace.png,
#                lab_trace_receiver.png
#   --hunt       the lab's pages of errors by hand: bits 1, 7, 8 and 9 of the "abc" frame
#                flipped (G(x) itself, a miss) -> lab_hand.png; five predictions sent
#                from the lab and a question answered -> lab_predict.png (the lab
#                window alone)
#   --other      the lab's page of other CRCs (its ninth tab), with 4 flipped bits: the
#                catalogue's CRC-8s of the data with a calculator's value 24 typed in
#                -> lab_other.png; the initial value on the frame -> lab_other_init.png;
#                the widths side by side, once counted -> lab_other_widths.png (the lab
#                window alone)
#   --codes      4 flipped bits sent continuously for three seconds, then the lab's page
#                of parity, checksums and CRCs: lab_codes.png (chances and counts),
#                lab_codes_chart.png,
#                lab_codes_fool.png ("fool it", the sum8 error sent through the main
#                window)
#   --sheet      lesson sheets: crc8-lab's example sheet opened in the lab's sheet page
#                with a student's preview -> sheet_editor.png (the lab window alone); the
#                program started again with --sheet for the student "Li Lei", the first
#                answer given -> sheet_student.png (the whole screen); two more students'
#                reports written from their variants, and the class's table of the
#                folder -> sheet_class.png (that window alone). Needs python3 and a build
#                of crc8-lab.
#   --all        all of the above
#   --lang L     start the program with --lang L (en or zh); with en every file name
#                ends in _en (mainwindow_en.png ...)
#   --beside     open the lab beside the main window and save the whole screen
#                -> beside_WxH.png (the screen's size)
#   --screen WxH the virtual screen's size (default 1024x768; 2000x1400 with --zoom)
#   --zoom P     start the program with --zoom P; every file name gets _zoomP
# The main window is always saved as mainwindow.png. Views of other windows are saved
# as whole screens, since they open beside the main window. The program runs with
# settings of its own, so what a user's own runs remember does not show.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
app="$build/app/crc8"

root=0 listing=0 examples=0 about=0 lab=0 own=0 beside=0 log=0 trace=0 compare=0 hunt=0 other=0 codes=0 sheet=0 out="" lang="" zoom="" screen=""
take=""
for arg in "$@"; do
    if [[ -n "$take" ]]; then printf -v "$take" '%s' "$arg"; take=""; continue; fi
    case "$arg" in
        --lang) take=lang ;;
        --lang=*) lang="${arg#--lang=}" ;;
        --zoom) take=zoom ;;
        --zoom=*) zoom="${arg#--zoom=}" ;;
        --screen) take=screen ;;
        --screen=*) screen="${arg#--screen=}" ;;
        --beside) beside=1 ;;
        --root) root=1 ;;
        --listing) listing=1 ;;
        --examples) examples=1 ;;
        --about) about=1 ;;
        --lab) lab=1 ;;
        --own) own=1 ;;
        --log) log=1 ;;
        --trace) trace=1 ;;
        --compare) compare=1 ;;
        --hunt) hunt=1 ;;
        --other) other=1 ;;
        --codes) codes=1 ;;
        --sheet) sheet=1 ;;
        --all) listing=1 examples=1 about=1 lab=1 own=1 log=1 trace=1 compare=1 hunt=1 other=1 codes=1 sheet=1 ;;
        --inside-xvfb) ;;
        -h|--help) sed -n '2,56p' "$0"; exit 0 ;;
        -*) echo "unknown option: $arg" >&2; exit 2 ;;
        *) out="$arg" ;;
    esac
done
out="${out:-$here/docs/screens}"
case "$lang" in
    "" | zh) suffix="" ;;
    en) suffix="_en" ;;
    *) echo "unknown language: $lang (en or zh)" >&2; exit 2 ;;
esac
[[ -z "$zoom" || "$zoom" =~ ^[0-9]+$ ]] || { echo "--zoom takes a number: $zoom" >&2; exit 2; }
[[ -z "$screen" ]] && screen=$([[ -n "$zoom" ]] && echo 2000x1400 || echo 1024x768)
[[ "$screen" =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "--screen takes WxH: $screen" >&2; exit 2; }
screen_w=${BASH_REMATCH[1]} screen_h=${BASH_REMATCH[2]}
suffix="${zoom:+_zoom$zoom}$suffix"
mkdir -p "$out"
out=$(cd "$out" && pwd)

# Inside the virtual screen: start the program, wait for its window, click and save.
if [[ " $* " == *" --inside-xvfb "* ]]; then
    export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
    XDG_CONFIG_HOME=$(mktemp -d)
    export XDG_CONFIG_HOME
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
    "$app" ${lang:+--lang "$lang"} ${zoom:+--zoom "$zoom"} &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT

    wid=""
    for _ in $(seq 1 100); do
        wid=$(xdotool search --onlyvisible --name 'Cyclic Redundancy Check' 2>/dev/null | head -n1 || true)
        [[ -n "$wid" ]] && break
        sleep 0.1
    done
    if [[ -z "$wid" ]]; then
        echo "the main window did not appear" >&2
        exit 1
    fi
    corner() { xdotool mousemove $((screen_w - 1)) $((screen_h - 1)); } # no hover look on the buttons
    corner
    sleep 1 # let the first paint and the pictures settle

    eval "$(xdotool getwindowgeometry --shell "$wid")" # X Y WIDTH HEIGHT
    shot() { import -window root "$out/$1$suffix.png"; echo "$out/$1$suffix.png"; }
    # Places in the windows are given at 100 %; at another zoom they grow with it.
    z=${zoom:-100}
    click() { # x y inside the main window, where it is now (the lab may have moved it)
        eval "$(xdotool getwindowgeometry --shell "$wid")"
        xdotool mousemove $((X + $1 * z / 100)) $((Y + $2 * z / 100)) click 1
        sleep "${3:-1}"
    }

    if [[ $root -eq 1 ]]; then shot mainwindow; else
        import -window "$wid" "$out/mainwindow$suffix.png"; echo "$out/mainwindow$suffix.png"; fi

    # Takes a secondary window off the screen again, so that it covers no button of
    # the next view.
    unmap() {
        xdotool search --onlyvisible --name "$1" 2>/dev/null | while read -r w; do
            xdotool windowunmap "$w"
        done
        sleep 0.5
    }

    # The example windows and the lab by a word of their captions.
    encoding='编码过程' decoding='校验过程' labname='实验室'
    [[ "$lang" == en ]] && encoding='example - encoding' decoding='example - decoding' labname='CRC-8 lab'

    # Places in the window: a control's place in its group plus the group's place.
    if [[ $listing -eq 1 ]]; then
        click $((444 + 12)) $((148 + 12)); shot listing; unmap 'CRC-8 Coding'
    fi
    if [[ $examples -eq 1 ]]; then
        click $((12 + 160 + 12)) $((168 + 92 + 12)); shot example_encode; unmap "$encoding"
        click $((476 + 156 + 12)) $((64 + 228 + 12)); shot example_decode; unmap "$decoding"
    fi
    # A secondary window's own place: click x y inside the window named $1.
    clickin() {
        local w=""
        for _ in $(seq 1 50); do
            w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
            [[ -n "$w" ]] && break
            sleep 0.1
        done
        [[ -n "$w" ]] || { echo "no window $1" >&2; return 1; }
        eval "$(xdotool getwindowgeometry --shell "$w" | sed 's/^/W_/')"
        xdotool mousemove $((W_X + $2 * z / 100)) $((W_Y + $3 * z / 100)) click 1
        sleep "${4:-1}"
    }
    # The lab beside the main window, as it first opens.
    if [[ $beside -eq 1 ]]; then
        click $((442 + 12)) $((76 + 12)); corner; sleep 1
        shot "beside_${screen_w}x${screen_h}"
        # Closed by its close ball, so that the lab button opens it again.
        w=$(xdotool search --onlyvisible --name "$labname" | head -n1)
        eval "$(xdotool getwindowgeometry --shell "$w" | sed 's/^/L_/')"
        xdotool mousemove $((L_X + L_WIDTH - 14 * z / 100)) $((L_Y + 14 * z / 100)) click 1; sleep 0.5
    fi
    # The lab first: its sends leave a frame in transit for the checking example.
    if [[ $lab -eq 1 ]]; then
        click $((220 + 8 + 75 + 8)) $((180 + 16 + 16 + 12))   # 4 flipped bits
        click $((12 + 80 + 28)) $((168 + 224 + 14)) 4         # continuous sending on ...
        click $((12 + 80 + 28)) $((168 + 224 + 14))           # ... and off again
        click $((442 + 12)) $((76 + 12))                      # the lab button
        corner; sleep 1
        shot lab_expected
        # The first tab's header takes the keyboard; the arrow keys step through the pages.
        clickin "$labname" $((15 + 30)) $((53 + 10))
        xdotool key Right; corner; sleep 1; shot lab_misses
        xdotool key Right; sleep 1; shot lab_profile
        xdotool key Right; sleep 1
        clickin "$labname" $((15 + 608 + 40)) $((53 + 24 + 8 + 14)) 10  # Run, then wait for the chart
        corner; sleep 1; shot lab_experiment
        unmap "$labname"
    fi
    # A window taken off the screen by unmap stays shown for the program, so its button
    # does not bring it back: put it on the screen again.
    remap() {
        xdotool search --name "$1" 2>/dev/null | while read -r w; do xdotool windowmap "$w"; done
        sleep 0.5
    }
    if [[ $trace -eq 1 ]]; then
        click $((220 + 8 + 75 + 8)) $((180 + 16 + 16 + 12))   # 4 flipped bits
        click $((12 + 6 + 34)) $((168 + 218 + 20))           # Send, once
        click $((442 + 12)) $((76 + 12)); remap "$labname"    # the lab button
        clickin "$labname" $((15 + 30)) $((53 + 10))          # the first tab's header ...
        for _ in 1 2 3 4; do xdotool key Right; done; sleep 1 # ... and on to the fifth page
        clickin "$labname" $((15 + 8 + 200)) $((53 + 28 + 6 + 14)) # its Start button: the keys go to the page
        xdotool key shift+Right Right Right Right; corner; sleep 1; shot lab_trace
        clickin "$labname" $((15 + 8 + 100)) $((53 + 28 + 6 + 14)) # the receiver
        xdotool key shift+Right Right Right Right
        click $((12 + 80 + 28)) $((168 + 224 + 14)) 1.5       # continuous sending on: the trace holds
        corner; sleep 1; shot lab_trace_receiver
        click $((12 + 80 + 28)) $((168 + 224 + 14))           # ... and off again
        unmap "$labname"
    fi
    # The comparison page is the lab's eighth tab; its own three tabs are clicked by the
    # middles of their headers (x in the lab window, by language; y below).
    if [[ $compare -eq 1 ]]; then
        inner="73 181 295"
        [[ "$suffix" == *_en ]] && inner="70 176 282"
        read -r tab1 tab2 tab3 <<<"$inner"
        # 2 flipped bits, the model the page starts with, unless the lab has started already.
        [[ $lab -eq 0 && $trace -eq 0 ]] && click $((220 + 8 + 41 + 8)) $((180 + 16 + 16 + 12))
        click $((442 + 12)) $((76 + 12)); remap "$labname"   # the lab, also after --lab
        clickin "$labname" $((15 + 40)) $((53 + 14))
        for _ in 1 2 3 4 5 6 7; do xdotool key Right; done
        corner; sleep 3; shot lab_compare
        clickin "$labname" "$tab2" 134; corner; sleep 1; shot lab_compare_table
        clickin "$labname" "$tab3" 134; corner; sleep 1; shot lab_compare_rank
        clickin "$labname" "$tab1" 134
        unmap "$labname"
    fi
    # The pages of errors by hand, in the lab window alone. Places are those of the lab
    # at its first size (740x600); the pages are the sixth and seventh tabs.
    if [[ $hunt -eq 1 ]]; then
        click $((220 + 8 + 75 + 8)) $((180 + 16 + 16 + 12))           # 4 flipped bits
        click $((442 + 12)) $((76 + 12)); remap "$labname"            # the lab button
        labwin=$(xdotool search --onlyvisible --name "$labname" | head -n1)
        labshot() { import -window "$labwin" "$out/$1$suffix.png"; echo "$out/$1$suffix.png"; }
        clickin "$labname" $((15 + 30)) $((53 + 10))                  # the first tab ...
        for _ in 1 2 3 4 5; do xdotool key Right; done; sleep 1       # ... and on to errors by hand
        # Bits 1, 7, 8 and 9 from the left of the first row: the error x^8+x^2+x+1 = G(x).
        for x in 75 161 176 202; do clickin "$labname" "$x" 139 0.3; done
        corner; sleep 1; labshot lab_hand
        xdotool key ctrl+Tab; sleep 1                                 # the next tab: predict, then send
        caught=195 choice=384 answer=413
        [[ "$lang" == en ]] && caught=339 choice=401 answer=430
        # The question first, while the texts above it are one line each.
        clickin "$labname" 45 "$choice" 0.3                           # the first choice
        clickin "$labname" 78 "$answer" 0.3                           # Answer
        clickin "$labname" "$caught" 155 0.3                          # "caught"
        for _ in 1 2 3 4 5; do clickin "$labname" 663 155 0.5; done   # Send, five times
        corner; sleep 1; labshot lab_predict
        unmap "$labname"
    fi
    # The page of other CRCs: its tab is the lab's ninth (the Chinese tabs scroll to show
    # it). Places by language, in the lab window at its first size.
    if [[ $other -eq 1 ]]; then
        click $((220 + 8 + 75 + 8)) $((180 + 16 + 16 + 12))           # 4 flipped bits
        click $((442 + 12)) $((76 + 12)); remap "$labname"            # the lab button
        labwin=$(xdotool search --onlyvisible --name "$labname" | head -n1)
        labshot() { import -window "$labwin" "$out/$1$suffix.png"; echo "$out/$1$suffix.png"; }
        if [[ "$lang" == en ]]; then
            clickin "$labname" 644 67                                 # every tab shows: its header
        else
            clickin "$labname" 718 67 0.3; clickin "$labname" 718 67 0.3 # the tabs scrolled to the end ...
            clickin "$labname" 660 67                                 # ... and the last one's header
        fi
        field=498; [[ "$lang" == en ]] && field=482                   # the value field, by language
        clickin "$labname" 350 "$field" 0.3
        xdotool type --delay 20 '24'                                 # CRC-8/ROHC of "abc"
        corner; sleep 1; labshot lab_other
        inner="200 298"; [[ "$lang" == en ]] && inner="248 367"       # the page's own tabs
        read -r initTab widthsTab <<<"$inner"
        clickin "$labname" "$initTab" 104; corner; sleep 1; labshot lab_other_init
        clickin "$labname" "$widthsTab" 104; corner; sleep 20; labshot lab_other_widths
        unmap "$labname"
    fi
    # The codes page is the lab's tenth tab; its own two tabs sit under the setting line.
    if [[ $codes -eq 1 ]]; then
        click $((220 + 8 + 75 + 8)) $((180 + 16 + 16 + 12))   # 4 flipped bits
        click $((12 + 80 + 28)) $((168 + 224 + 14)) 3         # continuous sending on ...
        click $((12 + 80 + 28)) $((168 + 224 + 14))           # ... and off again
        click $((442 + 12)) $((76 + 12)); remap "$labname"    # the lab button
        labwin=$(xdotool search --onlyvisible --name "$labname" | head -n1)
        labshot() { import -window "$labwin" "$out/$1$suffix.png"; echo "$out/$1$suffix.png"; }
        clickin "$labname" $((15 + 30)) $((53 + 10))          # the first tab ...
        for _ in 1 2 3 4 5 6 7 8 9; do xdotool key Right; done  # ... and on to the tenth
        corner; sleep 4; labshot lab_codes
        chartx=125 foolx=176
        [[ "$lang" == en ]] && chartx=140 foolx=195
        clickin "$labname" "$chartx" 131; corner; sleep 1; labshot lab_codes_chart
        clickin "$labname" "$foolx" 131                       # "fool it"
        clickin "$labname" 120 243                            # its sum8 row
        clickin "$labname" 100 518                            # send it through the main window
        corner; sleep 1; labshot lab_codes_fool
        unmap "$labname"
    fi
    if [[ $own -eq 1 ]]; then
        click $((12 + 160 + 12)) $((168 + 92 + 12)); remap "$encoding"
        clickin "$encoding" $((12 + 8)) $((296 + 10)); shot example_encode_own; unmap "$encoding"
        click $((476 + 156 + 12)) $((64 + 228 + 12)); remap "$decoding"
        clickin "$decoding" $((8 + 8)) $((326 + 10)); shot example_decode_own; unmap "$decoding"
    fi
    if [[ $log -eq 1 ]]; then
        click $((8 + 12 + 8)) $((60 + 40 + 8))                # "Setting": the custom word ...
        click $((8 + 176 + 6)) $((60 + 76 + 8))               # ... without its 1: 100H
        click $((220 + 8 + 41 + 8)) $((180 + 16 + 16 + 12))   # 2 flipped bits
        click $((12 + 4 + 90)) $((168 + 52 + 15)) 0.3         # the data field
        xdotool key ctrl+a
        xdotool type --delay 5 'Frames of long data, [brackets] and commas: 0123456789 ABCDEF'
        click $((12 + 80 + 28)) $((168 + 224 + 14)) 2         # continuous sending on ...
        click $((12 + 80 + 28)) $((168 + 224 + 14))           # ... and off again
        xdotool mousemove 1023 767; sleep 1
        import -window "$wid" "$out/mainwindow_log$suffix.png"; echo "$out/mainwindow_log$suffix.png"
        xdotool mousemove $((X + 480 + 90)) $((Y + 96 + 50)) click 3; sleep 1
        shot log_menu
        xdotool key Escape; sleep 0.5
    fi
    # Lesson sheets, from crc8-lab's example: the editor in the lab, then the program
    # started again as a student opens a sheet, then the class's table.
    if [[ $sheet -eq 1 ]]; then
        sheets=$(mktemp -d)
        sheetfile="$sheets/week3.crc8sheet"
        "$build/lab/crc8-lab" sheet new "$sheetfile"
        labtitle='CRC-8 实验室' classname='全班成绩' student='Li Lei'
        [[ "$lang" == en ]] && labtitle='CRC-8 lab' classname='Class results'
        click $((442 + 12)) $((76 + 12)); remap "$labname"            # the lab button
        labwin=$(xdotool search --onlyvisible --name "$labname" | head -n1)
        labshot() { import -window "$labwin" "$out/$1$suffix.png"; echo "$out/$1$suffix.png"; }
        clickin "$labname" $((15 + 30)) $((53 + 10))                  # the first tab ...
        for _ in 1 2 3 4 5 6 7 8; do xdotool key Right; done; sleep 1   # ... and the last, the sheet
        clickin "$labname" 150 102 1                                  # Open...
        xdotool type --delay 5 "$sheetfile"; xdotool key Return; sleep 1
        clickin "$labname" 540 415 0.3                                # the preview's student
        xdotool key ctrl+a; xdotool type --delay 5 "$student"; xdotool key Return
        corner; sleep 1; labshot sheet_editor

        # Two classmates' reports, answered from their variants (the second gets the
        # first two items wrong), written as a student's program would.
        pyreport=$(cat <<'PY'
import hashlib, json, sys
sheet_path, student, wrong, folder = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
raw = open(sheet_path, 'rb').read()
sheet = json.loads(raw)
variant = json.load(sys.stdin)
answers = []
for item in variant["items"][:8]:
    answer = item["answer"]
    if item["index"] <= wrong and isinstance(answer, str):
        answer = "00" if answer != "00" else "01"
    answers.append({"index": item["index"], "answer": answer, "time": "2026-12-16T09:%02d:00Z" % item["index"]})
report = {"format": "crc8report", "version": 1,
          "sheet": {"title": sheet["title"], "seed": sheet["seed"], "sha256": hashlib.sha256(raw).hexdigest()},
          "student": student, "answers": answers, "hints": []}
json.dump(report, open(f"{folder}/week3-{student.replace(' ', '_')}.crc8report", "w"), ensure_ascii=False)
PY
)
        for who in "Wang Fang:0" "Zhang Wei:2"; do
            "$build/lab/crc8-lab" sheet variant "$sheetfile" --student "${who%%:*}" --answers --format json \
                | python3 -c "$pyreport" "$sheetfile" "${who%%:*}" "${who##*:}" "$sheets"
        done

        # The student: the program again, with the sheet on its command line.
        kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
        "$app" ${lang:+--lang "$lang"} ${zoom:+--zoom "$zoom"} --sheet "$sheetfile" &
        pid=$!
        sleep 3
        xdotool type --delay 20 "$student"; xdotool key Return; sleep 1.5
        first=$("$build/lab/crc8-lab" sheet variant "$sheetfile" --student "$student" --answers --format json \
                | python3 -c 'import json,sys; print(json.load(sys.stdin)["items"][0]["answer"])')
        xdotool type --delay 20 "$first"; xdotool key Return
        corner; sleep 1; shot sheet_student

        # The class's table: the sheet page's button, the sheet file, then the folder.
        # The student's window goes off the screen first: it may lie over the lab.
        if [[ "$lang" == en ]]; then unmap 'Lesson sheet:'; else unmap '练习单：'; fi
        clickin "$labname" $((15 + 30)) $((53 + 10))
        for _ in 1 2 3 4 5 6 7 8; do xdotool key Right; done; sleep 1
        clickin "$labname" 690 102 1                                  # Class results...
        xdotool type --delay 5 "$sheetfile"; xdotool key Return; sleep 1
        clickin "$classname" 80 50 1                                  # Open reports folder...
        xdotool type --delay 5 "$sheets"; xdotool key Return; sleep 1
        corner; sleep 1
        import -window "$(xdotool search --onlyvisible --name "$classname" | head -n1)" "$out/sheet_class$suffix.png"
        echo "$out/sheet_class$suffix.png"
        rm -rf "$sheets"
    fi
    # The About box is modal, so it comes last.
    if [[ $about -eq 1 ]]; then click $((WIDTH - 60 + 8)) $((5 + 9)); shot about; fi
    exit 0
fi

if [[ ! -x "$app" ]]; then
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j2 --target crc8
fi

xvfb-run -a -s "-screen 0 ${screen_w}x${screen_h}x24" "$0" --inside-xvfb "$@" "$out"
