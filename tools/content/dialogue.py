"""Story chats from short scripts.

A script is a list of steps: THEM or ME for a line, or a list of options for a choice. Step n shows the text
"<chat id>_<n>". A choice's options are "<chat id>_<n>a", "<n>b", ..., each answered by "<option>_Reply".
An option is the list of its awards and prices. Action ids are the same as these text keys.
"""

from string import ascii_lowercase

THEM, ME = "them", "me"
PLAYER = "CurPlayer"


def gift(goods):
    award = {key: value for key, value in goods.items() if key != "GoodsID"}
    return {"AwardType": "Goods", "Args": [goods["GoodsID"]], **award}


def price(goods):
    return {"Price": goods}


def letter(mail_id):
    return {"AwardType": "SendMails", "Args": [mail_id]}


def add_chat(out, chat, tag, role, script, **keys):
    """Adds a chat between a role and the player, and returns its id."""
    messages = []
    for number, step in enumerate(script, start=1):
        key = f"{chat}_{number}"
        following = f"{chat}_{number + 1}" if number < len(script) else ""
        if step in (THEM, ME):
            messages.append(_line(key, role if step == THEM else PLAYER, following))
            continue
        options = [key + suffix for suffix in ascii_lowercase[:len(step)]]
        messages.append({"ID": key, "RoleID": PLAYER, "ChooseActionCount": len(step), "ChatActionArgs": [
            _option(option, terms) for option, terms in zip(options, step)
        ]})
        messages += [_line(f"{option}_Reply", role, following) for option in options]
    messages[0]["ChatFlag"] = "1"
    out.add("StoryChatCfgs", {
        "ID": chat, "SendRoleID": role, "ReciveRoleID": PLAYER, "Tags": [tag], **keys, "ChatMsg": messages,
    })
    return chat


def _option(key, terms):
    return {
        "ID": key, "MsgID": key, "NextID": f"{key}_Reply", "IsFixed": 1,
        "Consume": [term["Price"] for term in terms if "Price" in term],
        "Awards": [term for term in terms if "Price" not in term],
    }


def _line(key, speaker, following):
    return {"ID": key, "RoleID": speaker, "ChatActionArgs": [{"ID": key, "MsgID": key, "NextID": following}]}
