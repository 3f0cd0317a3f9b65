#!/usr/bin/env python3
"""Prints TransferCode.txt: a transfer code made without any of the game's own code.

Players keep their codes, so this one must import for ever. That also pins the default signing text.
With --full-ring it prints a long code instead, whose game has no offline gains to show.
"""
import base64
import gzip
import hashlib
import hmac
import json
import random
import sys

SIGNING_TEXT = "QAVO-渡-k4wn-松涛鹤影-Xe92-velmoradun"

SWORD = {"Id": "equip_r3_s3", "EL": 2, "Q": 4, "RC": 6, "MA": [120.5], "Af": [{"N": "暴击率", "V": 0.03125}],
         "G": ["", "patk_2", ""]}
HELMET = {"Id": "equip_r1_s0", "EL": 0, "Q": 1, "RC": 0, "MA": [], "Af": [], "G": None}
PAYLOAD = {
    "V": 1, "Schema": 4, "Src": "", "SrcN": "", "Name": "云中客", "Time": 1790000000,
    "LB": 9007199254740993, "XY": 4321, "Cu": 1234.5, "MI": 3, "ML": 4,
    "BH": [{"A": 0, "B": 0}, {"A": 1, "B": 2}], "AP": 7, "AL": [{"K": "Strength", "V": 12}],
    "Stage": 249, "InvCap": 120,
    "Inv": [{"I": 7, "Id": "cave_mat_t1", "N": 3, "Eq": None}, {"I": 119, "Id": "equip_r3_s3", "N": 1, "Eq": SWORD}],
    "Comps": [{"Nm": "阿青", "Apt": 1.25, "InF": True, "MI": 2, "ML": 5, "AP": 9, "IAS": "cb01_a", "IPS": "cb01_p",
               "ES": 0.25, "BP": 0.125, "AL": [{"K": "Agility", "V": 8}], "BH": [{"A": 1, "B": 6}],
               "Eq": [{"S": "Helmet", "E": HELMET}]}],
    "Learned": ["n05", "np12"], "Skills": [{"Ci": 0, "A": ["", "n05", ""], "Ps": ["np12", "", "", ""]}],
    "PEq": [{"S": "Weapon", "E": SWORD}], "RP": 33, "PES": 0.5, "PBP": 0.0625, "Roots": ["Metal", "Fire"],
    "CaveL": 11, "SGL": 13, "LQ": 5555, "LCC": 1790000001, "LCR": 1790000002,
    "RootT": [{"E": "Fire", "Q": 2, "G": 3}], "Red": ["7351"], "Bgm": 0.375, "Muted": True, "ASE": True, "ASM": 5,
}

if "--full-ring" in sys.argv:
    pieces = ({**SWORD, "Af": [{"N": "暴击率", "V": random.random()} for _ in range(8)]} for _ in range(1000))
    PAYLOAD.update(InvCap=1000, LCC=0, LCR=0,
                   Inv=[{"I": i, "Id": piece["Id"], "N": 1, "Eq": piece} for i, piece in enumerate(pieces)])


def base64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=")


text = json.dumps(PAYLOAD, ensure_ascii=False, separators=(",", ":")).encode()
signed = b"QAVO1." + base64url(gzip.compress(text, mtime=0))
signature = hmac.digest(hashlib.sha256(SIGNING_TEXT.encode()).digest(), signed, "sha256")[:16]
print((signed + b"." + base64url(signature)).decode())
