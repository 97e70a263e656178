#!/usr/bin/env bash
# Makes every sound file in geluiden/ from text and note lists: speech with
# espeak-ng (Dutch), tunes and effects with sox. Output: wave, 16-bit signed,
# mono, 22050 Hz. Running it again gives byte-identical files.
#
# Usage: tools/make_sounds.sh
set -euo pipefail

cd "$(dirname "$0")/.."
out=geluiden

. tools/install.sh
zs_install espeak-ng espeak-ng-data sox

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# -D: no dither, -R: fixed random seed (noise), -V1: errors only.
sox_() { sox -D -R -V1 "$@"; }
rate=22050
float=(-r "$rate" -c 1 -b 32 -e floating-point)

# Loudness: every file is brought to the same RMS level, but never louder
# than the peak limit, so short bright effects and speech sound about as loud.
target_rms_db=-20
peak_limit_db=-3

# finish IN NAME: level IN and write geluiden/NAME.wav as 16-bit PCM.
finish() {
    local stats gain
    stats=$(sox_ "$1" -n stat 2>&1)
    gain=$(awk -v t="$target_rms_db" -v p="$peak_limit_db" '
        /^Maximum amplitude/ { mx = $3 }
        /^Minimum amplitude/ { mn = -$3 }
        /^RMS +amplitude/    { rms = $3 }
        END {
            peak = (mx > mn) ? mx : mn
            g = t - 20 * log(rms) / log(10)
            gp = p - 20 * log(peak) / log(10)
            printf "%.2f", (g < gp) ? g : gp
        }' <<<"$stats")
    sox_ "$1" -r "$rate" -c 1 -b 16 -e signed-integer "$out/$2.wav" gain "$gain"
}

# speak NAME WPM TEXT [PITCH]: Dutch speech (pitch 0 to 99, 50 unless given),
# silence trimmed, short pauses around.
speak() {
    espeak-ng -v nl -s "$2" -p "${4:-50}" -w "$work/$1.raw.wav" -- "$3"
    sox_ "$work/$1.raw.wav" "${float[@]}" "$work/$1.wav" \
        silence 1 0.02 -50d reverse silence 1 0.02 -50d reverse pad 0.15 0.25
    finish "$work/$1.wav" "$1"
}

# Spoken instruction of each exercise window: what its instruction line says
# and how to answer. OP0307 and OP0307A both belong to the countries sheet.
while IFS='|' read -r name text; do
    speak "$name" 130 "$text"
done <<'EOF'
OP0301|Eerst moet je alle delers invullen. Typ een deler en druk op Enter. Klik dan op de gemeenschappelijke delers.
OP0302|Vul de gevraagde werkwoordvormen in. Typ het woord in het vakje en druk op Enter.
OP0303|Klik op Start en luister goed. Let op leestekens en hoofdletters! Typ elk woord en druk op Enter.
OP0304|Klik eerst op een Franse zin en klik dan op de passende tekening.
OP0305|Controleer jij elke oefening? Klik aan of ze juist of fout is!
OP0306|Schrijf hier deze afkortingen voluit. Typ wat de afkorting betekent en druk op Enter.
OP0307|Klik op een wegwijzer en duid het land aan op de kaart. Typ daarna de namen van de landen, letter na letter.
OP0307A|Klik op een wegwijzer en duid het land aan op de kaart. Typ daarna de namen van de landen, letter na letter.
OP0308|Goed lezen en daarna invullen! Typ je antwoord in het vakje en druk op Enter.
OP0309|Vul het kruiswoordraadsel in, letter na letter. Het gele vakje kan je helpen: klik op een tekening.
OP0310|Op de tafel liggen heel wat oefeningen. Los jij ze op? Typ je antwoord en druk op Enter.
EOF

# Praise after a right answer, said brightly, higher than the voice's middle;
# encouragement after a wrong one, calm and lower, so that a child hears the
# difference before the words. No encouragement begins like praise.
while IFS='|' read -r name text; do
    speak "$name" 130 "$text" 70
done <<'EOF'
G0101|Goed zo!
G0604|Prima, dat is juist!
EOF
while IFS='|' read -r name text; do
    speak "$name" 130 "$text" 40
done <<'EOF'
nice|Jammer, probeer het nog eens!
F0101|Nee, probeer het nog eens.
F0505|Niet juist, reken nog eens.
F0507|Dat is het niet, zoek nog eens.
F0508|Oei, probeer opnieuw.
F0604|Die past niet, kijk nog eens.
EOF

# Dictation words, said once and a little slower. Words whose stress the
# voice gets wrong are given as phonemes.
while IFS='|' read -r name text; do
    speak "$name" 115 "$text"
done <<'EOF'
dictee001|'s morgens
dictee002|Brek
dictee003|modder
dictee004|zenuwachtig
dictee005|plezier
dictee006|teleurgesteld
dictee007|begrijpelijk
dictee008|verstrooid
dictee009|onmiddellijk
dictee010|verrassing
dictee011|[[pro:f'EsOr]]
dictee012|zorgvuldig
dictee013|Maastricht
dictee014|[[prIns'he:rl@k]]
dictee015|[[Ard'En@n]]
EOF

# note OUT NOTE SECONDS: a plucked note with a soft sine body; R is a rest.
note() {
    if [ "$2" = R ]; then
        sox_ -n "${float[@]}" "$1" trim 0 "$3"
    else
        sox_ -n "${float[@]}" "$1" synth "$3" pluck "$2" synth "$3" sine mix "$2" \
            fade h 0.005 "$3" 0.04
    fi
}

# voice OUT UNIT NOTE:BEATS...: render one line of a tune, UNIT seconds a beat.
voice() {
    local file=$1 unit=$2 parts=() i=0 n b
    shift 2
    for nb in "$@"; do
        n=${nb%%:*} b=${nb##*:}
        note "$file.$i.wav" "$n" "$(awk -v u="$unit" -v b="$b" 'BEGIN { printf "%.3f", u * b }')"
        parts+=("$file.$i.wav")
        i=$((i + 1))
    done
    sox_ "${parts[@]}" "$file"
}

# tune NAME UNIT "MELODY" "BASS": melody over a quieter bass, then a short ring-out.
tune() {
    # shellcheck disable=SC2086
    voice "$work/$1.melody.wav" "$2" $3
    # shellcheck disable=SC2086
    voice "$work/$1.bass.wav" "$2" $4
    sox_ -m -v 0.7 "$work/$1.melody.wav" -v 0.4 "$work/$1.bass.wav" "${float[@]}" "$work/$1.wav" \
        pad 0 0.3 fade h 0 -0 0.3
    finish "$work/$1.wav" "$1"
}

tune tune1 0.2 "C5:1 E5:1 G5:1 C6:2 G5:1 C6:5" \
    "C3:4 G2:2 C3:5"
tune tune2 0.2 "G4:1 C5:1 E5:1 G5:2 E5:1 F5:1 A5:1 G5:2 E5:1 C5:1 D5:1 E5:1 F5:1 D5:1 B4:1 G4:1 C5:4" \
    "C3:2 C3:2 G2:2 F2:2 C3:2 E3:2 G2:2 G2:2 G2:2 C3:4"
tune tune3 0.2 "E5:1 G5:1 C6:2 A5:1 G5:1 E5:2 F5:1 D5:1 E5:1 C5:1 D5:1 B4:1 C5:4" \
    "C3:4 A2:4 F2:2 C3:2 G2:2 C3:4"

# Effects.

# ding: a bright chime, a tone with two quieter overtones ringing out.
sox_ -n "${float[@]}" "$work/ding.a.wav" synth 0.9 sine E6
sox_ -n "${float[@]}" "$work/ding.b.wav" synth 0.9 sine B6
sox_ -n "${float[@]}" "$work/ding.c.wav" synth 0.9 sine E7
sox_ -m -v 0.6 "$work/ding.a.wav" -v 0.18 "$work/ding.b.wav" -v 0.21 "$work/ding.c.wav" \
    "${float[@]}" "$work/ding.wav" fade l 0.003 0.9 0.87
finish "$work/ding.wav" ding

# beep: a soft low buzz.
sox_ -n "${float[@]}" "$work/beep.wav" synth 0.4 sawtooth 150 lowpass 600 \
    fade h 0.03 0.4 0.12
finish "$work/beep.wav" beep

# chord: a friendly "uh-oh" for a wrong answer, low and falling, apart from
# every right-answer sound: a soft round tone, then a lower one that glides down
# and wobbles a little. Each tone is a sine with a quieter octave.
# soft_tone OUT SECONDS FREQ OCTAVE_FREQ: the two sines mixed and lowpassed.
soft_tone() {
    sox_ -n "${float[@]}" "$1.a.wav" synth "$2" sine "$3"
    sox_ -n "${float[@]}" "$1.b.wav" synth "$2" sine "$4"
    sox_ -m -v 0.8 "$1.a.wav" -v 0.2 "$1.b.wav" "${float[@]}" "$1" lowpass 1500
}
soft_tone "$work/chord.1.wav" 0.2 G4 G5
soft_tone "$work/chord.2.wav" 0.42 294/262 588/524
sox_ "$work/chord.1.wav" "${float[@]}" "$work/chord.1f.wav" fade h 0.015 0.2 0.07 pad 0 0.02
sox_ "$work/chord.2.wav" "${float[@]}" "$work/chord.2f.wav" tremolo 7 20 fade h 0.015 0.42 0.25
sox_ "$work/chord.1f.wav" "$work/chord.2f.wav" "${float[@]}" "$work/chord.wav" pad 0 0.05
finish "$work/chord.wav" chord

# laser: a short upward zap, rising like the other right-answer sounds.
sox_ -n "${float[@]}" "$work/laser.wav" synth 0.3 square 180/2400 lowpass 5000 \
    fade h 0.003 0.3 0.12
finish "$work/laser.wav" laser

# blip: a short neutral tone, soft and lower than the bright right-answer sounds, as it
# also answers a wrong letter.
sox_ -n "${float[@]}" "$work/blip.wav" synth 0.09 square C5 lowpass 1200 fade h 0.004 0.09 0.05 \
    pad 0 0.03
finish "$work/blip.wav" blip

# bird: three quick rising chirps and a falling trill.
sox_ -n "${float[@]}" "$work/bird.1.wav" synth 0.07 sine 2700/4300 fade h 0.01 0.07 0.03 pad 0 0.05
sox_ -n "${float[@]}" "$work/bird.2.wav" synth 0.24 sine 4200/2600 tremolo 25 100 \
    fade h 0.01 0.24 0.08 pad 0 0.05
sox_ "$work/bird.1.wav" "$work/bird.1.wav" "$work/bird.1.wav" "$work/bird.2.wav" \
    "${float[@]}" "$work/bird.wav"
finish "$work/bird.wav" bird

# type: a typewriter tick, a short bright click over a dull knock.
sox_ -n "${float[@]}" "$work/type.a.wav" synth 0.03 whitenoise gain -6 highpass 2500 fade l 0 0.03 0.028
sox_ -n "${float[@]}" "$work/type.b.wav" synth 0.05 sine 180 fade l 0 0.05 0.048
sox_ -m -v 1 "$work/type.a.wav" -v 0.5 "$work/type.b.wav" "${float[@]}" "$work/type.wav" pad 0.01 0.03
finish "$work/type.wav" type

# Claps are short bursts of band-limited noise, each cut from its own place in
# one long noise track so that no two sound alike.
sox_ -n "${float[@]}" "$work/noise.wav" synth 30 whitenoise

# clap_at OUT START OFFSET CENTRE: one clap at START seconds.
clap_at() {
    sox_ "$work/noise.wav" "${float[@]}" "$1" trim "$3" 0.06 bandpass "$4" 1.1q \
        fade l 0.001 0.06 0.058 pad "$2"
}

# clap: four claps in a steady beat.
for i in 0 1 2 3; do
    clap_at "$work/clap.$i.wav" "0.$((3 * i))" "$((i + 1))" 1400
done
sox_ -m "$work"/clap.[0-3].wav "${float[@]}" "$work/clap.wav" pad 0.02 0.15
finish "$work/clap.wav" clap

# applause: many claps, each at a jittered place on an even grid (fixed
# pseudo-random sequence), with a little room sound, dying away at the end.
seed=12345
next_random() { seed=$(((seed * 1103515245 + 12345) % 2147483648)); }
claps=()
count=140
for i in $(seq 0 $((count - 1))); do
    next_random
    start=$(awk -v i="$i" -v n="$count" -v r="$seed" 'BEGIN { printf "%.3f", (i + r / 2147483648) * 1.5 / n }')
    next_random
    centre=$((900 + seed % 1400))
    next_random
    offset=$(awk -v r="$seed" 'BEGIN { printf "%.3f", r / 2147483648 * 29 }')
    clap_at "$work/applause.$i.wav" "$start" "$offset" "$centre"
    claps+=("$work/applause.$i.wav")
done
sox_ -m "${claps[@]}" "${float[@]}" "$work/applause.wav" pad 0 0.1 \
    fade h 0.1 -0 0.7 reverb 30 50 40
finish "$work/applause.wav" applause

echo "Made $(find "$out" -name '*.wav' | wc -l) sound files in $out/."
