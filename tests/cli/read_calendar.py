# Reads an .ics file with Python's icalendar (as calendar programs read it) and prints what the
# tests compare, one tab-separated line per event after the calendar's name:
# uid, start, end, frequency/interval/until, lesson count, first lesson, last lesson, excluded
# dates, summary, location, description. Lessons are the rule expanded with its exceptions.
import sys

import icalendar
from dateutil.rrule import rruleset, rrulestr


def exdates(event):
    found = event.get("exdate")
    if found is None:
        return []
    lists = found if isinstance(found, list) else [found]
    return [value.dt for one in lists for value in one.dts]


with open(sys.argv[1], "rb") as source:
    calendar = icalendar.Calendar.from_ical(source.read())
print("CALNAME\t" + str(calendar.get("x-wr-calname", "")))
for event in calendar.walk("VEVENT"):
    start = event.decoded("dtstart")
    end = event.decoded("dtend")
    rule = event.get("rrule")
    lessons = rruleset()
    lessons.rrule(rrulestr(rule.to_ical().decode(), dtstart=start))
    skipped = exdates(event)
    for day in skipped:
        lessons.exdate(day)
    dates = list(lessons)
    until = rule["UNTIL"][0]
    print("\t".join([
        str(event["uid"]), start.isoformat(), end.isoformat(),
        "%s/%d/%s" % (rule["FREQ"][0], rule.get("INTERVAL", [1])[0], until.isoformat()),
        str(len(dates)), dates[0].isoformat() if dates else "-",
        dates[-1].isoformat() if dates else "-",
        ",".join(day.isoformat() for day in skipped),
        str(event.get("summary", "")), str(event.get("location", "")),
        str(event.get("description", ""))]))
