#!/usr/bin/env python3
"""Writes the smith's eight part sheets, four looks each, under
assets/Sprites/VeskSprites/<Part>/. Every part is drawn in the frame of the
whole smith (280 x 480), so the parts stack into one figure."""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Sprites" / "VeskSprites"

LOOKS = [
    dict(name="brann", skin=("#c98a5e", "#f0b98a"), line="#3a2214", shirt=("#9c8a70", "#d8c6a6"),
         apron=("#4a2c16", "#7a4a26", "#5a361c"), trousers=("#2a2428", "#4a4048"), boot="#24160e",
         beard="#5a3620", hair="cap", hairColor="#a83a28", earring=False),
    dict(name="oda", skin=("#5e3a22", "#8a5a3a"), line="#1e1008", shirt=("#8a3a1e", "#c0623a"),
         apron=("#1f3a24", "#3e6a40", "#2a4a2e"), trousers=("#3a3026", "#5a4a3a"), boot="#1a120c",
         beard="#1a1410", hair="flat", hairColor="#1a1410", earring=True),
    dict(name="grim", skin=("#e0b092", "#f8d8c0"), line="#5a3a2a", shirt=("#2a3a5a", "#4a5e86"),
         apron=("#3a4450", "#5e6c7c", "#46505c"), trousers=("#4a3a2a", "#6a5440"), boot="#3a2414",
         beard="#ece8de", hair="bald", hairColor="#c8c4ba", earring=False),
    dict(name="rusk", skin=("#a8744c", "#d09a6a"), line="#3a2214", shirt=("#4e5e40", "#82926a"),
         apron=("#1e1a1c", "#3e3638", "#2a2426"), trousers=("#5a3e2a", "#7a5a3e"), boot="#2a1a10",
         beard="#c0581c", hair="bandana", hairColor="#c89a2a", earring=True),
]


def grad(gid, stops):
    s = "".join(f'<stop offset="{i / (len(stops) - 1):g}" stop-color="{c}"/>' for i, c in enumerate(stops))
    return f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="100%" y2="0%">{s}</linearGradient>'


def svg(look, body, *grads):
    defs = "".join(grad(g, look[g]) for g in grads)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="280" height="480" viewBox="0 0 280 480">\n'
            f"  <defs>{defs}</defs>\n{body}</svg>\n")


def ear(k):
    ring = ('  <circle cx="118" cy="96" r="5" fill="none" stroke="#e8c040" stroke-width="3"/>\n'
            if k["earring"] else "")
    return svg(k, f'  <ellipse cx="120" cy="78" rx="10" ry="14" fill="url(#skin)" stroke="{k["line"]}" stroke-width="4"/>\n'
                  f'  <path d="M 118 70 Q 126 78 118 86" stroke="{k["line"]}" stroke-width="3" fill="none"/>\n{ring}', "skin")


def beard(k):
    c, l = k["beard"], k["line"]
    if k["name"] == "oda":  # short goatee and moustache
        return (f'  <path d="M 130 112 Q 152 140 172 110 Q 160 118 150 118 Q 140 118 130 112 Z" fill="{c}" stroke="{l}" stroke-width="3"/>\n'
                f'  <path d="M 140 98 Q 158 90 178 98" stroke="{c}" stroke-width="7" fill="none" stroke-linecap="round"/>\n')
    if k["name"] == "grim":  # long white beard to the chest
        return (f'  <path d="M 104 80 Q 100 150 126 190 Q 150 214 170 186 Q 196 148 188 84 Q 176 100 150 98 Q 122 98 104 80 Z" fill="{c}" stroke="#8a8478" stroke-width="4"/>\n'
                f'  <path d="M 132 120 Q 136 160 146 186 M 158 118 Q 164 150 160 180" stroke="#b8b2a6" stroke-width="3" fill="none"/>\n'
                f'  <path d="M 128 96 Q 150 86 176 96" stroke="#fffaf0" stroke-width="8" fill="none" stroke-linecap="round"/>\n')
    if k["name"] == "rusk":  # beard in two braids
        return (f'  <path d="M 104 80 Q 108 132 150 132 Q 192 130 188 84 Q 176 100 150 98 Q 122 98 104 80 Z" fill="{c}" stroke="#6a2a0a" stroke-width="4"/>\n'
                f'  <path d="M 136 128 L 132 170 M 162 128 L 166 170" stroke="{c}" stroke-width="12" stroke-linecap="round"/>\n'
                f'  <path d="M 126 146 L 138 146 M 126 160 L 138 160 M 160 146 L 172 146 M 160 160 L 172 160" stroke="#6a2a0a" stroke-width="3"/>\n'
                f'  <circle cx="132" cy="174" r="5" fill="#c8a040"/><circle cx="166" cy="174" r="5" fill="#c8a040"/>\n'
                f'  <path d="M 128 96 Q 150 88 174 96" stroke="#8a3a10" stroke-width="6" fill="none" stroke-linecap="round"/>\n')
    return (f'  <path d="M 104 80 Q 108 136 150 134 Q 192 132 188 84 Q 176 100 150 98 Q 122 98 104 80 Z" fill="{c}" stroke="#2a180c" stroke-width="4"/>\n'
            f'  <path d="M 128 96 Q 150 88 174 96" stroke="{l}" stroke-width="5" fill="none" stroke-linecap="round"/>\n')


def hair(k):
    c = k["hairColor"]
    if k["hair"] == "flat":  # a tall flat-top
        return f'  <path d="M 104 58 L 106 18 Q 146 8 186 18 L 190 58 Q 150 46 104 58 Z" fill="{c}" stroke="#000" stroke-width="3"/>\n'
    if k["hair"] == "bald":  # a grey fringe and bushy brows
        return (f'  <path d="M 102 86 Q 98 52 112 40 Q 108 62 114 86 Z" fill="{c}" stroke="#8a8478" stroke-width="3"/>\n'
                f'  <path d="M 152 56 Q 166 48 180 56" stroke="#f4f0e8" stroke-width="8" fill="none" stroke-linecap="round"/>\n'
                f'  <path d="M 130 34 Q 146 28 160 32" stroke="#fff6ea" stroke-width="5" fill="none" stroke-linecap="round" opacity="0.7"/>\n')
    if k["hair"] == "bandana":  # ginger hair under a knotted bandana
        return (f'  <path d="M 104 74 Q 98 40 120 30 L 112 70 Z" fill="#c0581c" stroke="#6a2a0a" stroke-width="3"/>\n'
                f'  <path d="M 102 56 Q 108 24 148 24 Q 188 26 190 56 Q 148 44 102 56 Z" fill="{c}" stroke="#6a4a10" stroke-width="4"/>\n'
                f'  <circle cx="120" cy="40" r="4" fill="#f4e0a0"/><circle cx="150" cy="34" r="4" fill="#f4e0a0"/><circle cx="176" cy="42" r="4" fill="#f4e0a0"/>\n'
                f'  <path d="M 104 52 L 84 44 L 88 66 Z" fill="{c}" stroke="#6a4a10" stroke-width="3"/>\n')
    return (f'  <path d="M 100 62 Q 104 22 146 24 Q 190 24 192 62 Q 150 48 100 62 Z" fill="{c}" stroke="#4a160c" stroke-width="4"/>\n'
            f'  <path d="M 100 60 L 84 74 L 96 80 Z" fill="{c}" stroke="#4a160c" stroke-width="3"/>\n')


def head(k):
    l = k["line"]
    brow = "" if k["hair"] == "bald" else f'  <path d="M 156 58 L 176 60" stroke="{l}" stroke-width="5" stroke-linecap="round"/>\n'
    body = (
        f'  <path d="M 84 140 Q 140 118 198 140 L 204 306 L 86 306 Z" fill="url(#shirt)" stroke="#2a1e14" stroke-width="4"/>\n'
        f'  <path d="M 100 176 L 196 176 L 206 420 Q 150 432 92 420 Z" fill="url(#apron)" stroke="#140c06" stroke-width="4"/>\n'
        f'  <path d="M 108 178 L 130 134 M 188 178 L 170 134" stroke="{k["apron"][0]}" stroke-width="8"/>\n'
        f'  <rect x="124" y="236" width="52" height="40" rx="6" fill="{k["apron"][2]}" stroke="#140c06" stroke-width="3"/>\n'
        f'  <path d="M 112 330 Q 150 338 188 328" stroke="#140c06" stroke-width="2" fill="none" opacity="0.5"/>\n'
        f'  <rect x="86" y="292" width="120" height="14" rx="4" fill="#2a1a10"/>\n'
        f'  <rect x="138" y="290" width="18" height="18" rx="3" fill="#c8a040" stroke="#5a4010" stroke-width="2"/>\n'
        f'  <rect x="128" y="104" width="32" height="30" fill="url(#skin)" stroke="{l}" stroke-width="4"/>\n'
        f'  <circle cx="146" cy="72" r="44" fill="url(#skin)" stroke="{l}" stroke-width="4"/>\n'
        + beard(k) + hair(k) +
        f'  <circle cx="166" cy="70" r="5" fill="#1e120a"/>\n{brow}'
        f'  <circle cx="188" cy="80" r="7" fill="{k["skin"][1]}" stroke="{l}" stroke-width="3"/>\n')
    return svg(k, body, "skin", "shirt", "apron")


# Arms and hands: a skin shape, then a sleeve (arms) or finger lines (hands).
# The front fist closes round the hammer's grip: knuckles over the handle.
LIMBS = {
    "LeftH": ('<path d="M 86 150 Q 60 200 70 262 L 96 262 Q 96 210 110 170 Z"',
              '<path d="M 86 146 Q 66 170 68 204 L 98 206 Q 98 180 112 166 Z" fill="url(#shirt)" stroke="#2a1e14" stroke-width="4"/>'),
    "LeftFing": ('<circle cx="82" cy="268" r="16"',
                 '<path d="M 72 272 Q 82 280 92 272" stroke="{line}" stroke-width="3" fill="none"/>'),
    "RightH": ('<path d="M 176 140 Q 222 150 232 196 L 244 236 L 218 244 L 200 200 Q 190 176 170 170 Z" stroke-linejoin="round"',
               '<path d="M 176 140 Q 214 146 224 172 L 196 186 Q 186 172 168 168 Z" fill="url(#shirt)" stroke="#2a1e14" stroke-width="4"/>'),
    "RightFing": ('<circle cx="238" cy="243" r="19"',
                  '<path d="M 228 230 Q 236 243 228 256 M 238 228 Q 246 243 238 258 M 248 232 Q 254 243 248 254" stroke="{line}" stroke-width="3" fill="none"/>'),
}


def limb(part):
    shape, over = LIMBS[part]

    def draw(k):
        grads = ("skin", "shirt") if "shirt" in over else ("skin",)
        return svg(k, f'  {shape} fill="url(#skin)" stroke="{k["line"]}" stroke-width="4"/>\n'
                      f'  {over.format(line=k["line"])}\n', *grads)
    return draw


def leg(x1, x2, x3, x4, bootPath):
    def draw(k):
        return svg(k, f'  <path d="M {x1} 300 L {x2} 300 L {x3} 446 L {x4} 446 Z" fill="url(#trousers)" stroke="#1a1214" stroke-width="4"/>\n'
                      f'  <path d="{bootPath}" fill="{k["boot"]}" stroke="#0e0806" stroke-width="4"/>\n'
                      f'  <path d="{bootPath}" fill="none" stroke="#ffffff" stroke-width="1.5" opacity="0.15" transform="translate(0 -4)"/>\n',
                   "trousers")
    return draw


PARTS = {
    "Ear": ear,
    "Head": head,
    "LeftFing": limb("LeftFing"),
    "RightFing": limb("RightFing"),
    "LeftFoot": leg(96, 136, 132, 94, "M 88 440 L 134 440 L 138 474 L 76 474 Q 74 452 88 440 Z"),
    "RightFoot": leg(146, 190, 194, 154, "M 152 440 L 196 440 Q 222 450 224 474 L 150 474 Z"),
    "LeftH": limb("LeftH"),
    "RightH": limb("RightH"),
}

for part, draw in PARTS.items():
    folder = ROOT / part
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.svg"):
        old.unlink()
    for i, look in enumerate(LOOKS):
        (folder / f"{i:02d}_{look['name']}.svg").write_text(draw(look))
