// Times chrono-node's parse over the quick-add benchmark's lines, for the
// comparison in QuickAddBench.cpp, which runs it with node and feeds it on
// stdin: {"now": <ms since the epoch>, "rounds": <n>, "passes": <n per round>,
// "lines": [...]}.
// Prints {"nsPerLine": <n>, "results": [...]} with what chrono-node read
// from each line. Not part of the build; needs chrono-node on NODE_PATH.
'use strict';

const chrono = require('chrono-node');

let input = '';
process.stdin.on('data', (chunk) => { input += chunk; });
process.stdin.on('end', () => {
  const { now, lines, passes, rounds } = JSON.parse(input);
  const reference = new Date(now);
  const parse = (text) => chrono.parse(text, reference, { forwardDate: true });
  // Warm up the JIT before timing.
  for (let i = 0; i < 20; ++i) lines.forEach(parse);
  // CPU time (user and system, of every thread of the process, so garbage
  // collection counts), the fastest of several rounds, as on the C++ side: a
  // busy machine only ever slows a round down.
  let nsPerLine = Infinity;
  for (let round = 0; round < rounds; ++round) {
    const begin = process.cpuUsage();
    for (let i = 0; i < passes; ++i) for (const line of lines) parse(line);
    const used = process.cpuUsage(begin);
    nsPerLine = Math.min(nsPerLine, ((used.user + used.system) * 1000) / (passes * lines.length));
  }
  const results = lines.map((line) => {
    const found = parse(line)[0];
    if (!found) return null;
    return { ms: found.start.date().getTime(), hourCertain: found.start.isCertain('hour'),
             year: found.start.get('year'), month: found.start.get('month'), day: found.start.get('day') };
  });
  process.stdout.write(JSON.stringify({ nsPerLine, results }));
});
